// The game library needs at least one source of its own while the subsystem
// folders fill up.
namespace dovik {
const char* Version() { return "0.1.0"; }
}  // namespace dovik
