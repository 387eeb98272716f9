#pragma once
// The stand-in services' own threads stay idle while this lives: their work
// runs on the main thread as the world steps, on the steps' clock, so a test
// that is not about threading counts frames exactly. A fixture member,
// declared before anything that starts a service.

#include "engine/core/driven_tasks.h"

namespace testsupport {

class DrivenServices {
public:
    DrivenServices() { engine::DrivenTasks::SetOn(true); }
    ~DrivenServices() { engine::DrivenTasks::SetOn(false); }
    DrivenServices(const DrivenServices&) = delete;
    DrivenServices& operator=(const DrivenServices&) = delete;
};

}  // namespace testsupport
