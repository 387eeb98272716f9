// What the three component singleton bases share: lookup of an active
// component, registration at creation, the duplicate warning, and lookup
// again once the stored one is destroyed. The differences between them are
// in the per-base test files beside this one.

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "foundation/lumora_singleton_component.h"
#include "foundation/qev_singleton_component.h"
#include "foundation/t_single_behaviour.h"
#include "support/engine_fixture.h"

using engine::GameObject;
using engine::LogLevel;

namespace fdtest {

// Runs one set of tests against three singleton bases, so behaviour they share is stated once and
// must hold for each. A probe component is declared per base, and a small case struct hides the
// different accessor names and supplies the type name expected in messages. The tests then create,
// destroy, deactivate or reload probes and compare what the accessor returns with what was logged.
// Registration happens in the component's creation hook, but an earlier access can store the
// instance first, and several tests turn on which of the two comes first.
class TSingleProbe : public TSingleBehaviour<TSingleProbe> {
    ENGINE_COMPONENT(TSingleProbe)
};
class LumoraProbe : public Lumora::SingletonComponent<LumoraProbe> {
    ENGINE_COMPONENT(LumoraProbe)
};
class QevProbe : public Qev::SingletonComponent<QevProbe> {
    ENGINE_COMPONENT(QevProbe)
};

// Adapts one base to the typed tests. This base names its accessor GetInstance, the other two name
// it Instance, so the tests go through Get() instead.
struct TSingleCase {
    using Probe = TSingleProbe;
    static Probe* Get() { return Probe::GetInstance(); }
    static constexpr const char* kName = "fdtest.TSingleProbe";
};
struct LumoraCase {
    using Probe = LumoraProbe;
    static Probe* Get() { return Probe::Instance(); }
    static constexpr const char* kName = "fdtest.LumoraProbe";
};
struct QevCase {
    using Probe = QevProbe;
    static Probe* Get() { return Probe::Instance(); }
    static constexpr const char* kName = "fdtest.QevProbe";
};

// Looks the probe up from its own creation hook, before the probe's.
template <class Case>
class EarlyCaller : public engine::Component {
    ENGINE_COMPONENT(EarlyCaller)
    typename Case::Probe* seen = nullptr;

protected:
    void Awake() override { seen = Case::Get(); }
};

template <class Case>
class SingletonBases : public testsupport::EngineTest {
protected:
    using Probe = typename Case::Probe;
    static std::string DuplicateText() {
        return std::string("[SingletonComponent] Instance already set for type ") + Case::kName;
    }
};

using Cases = ::testing::Types<TSingleCase, LumoraCase, QevCase>;
// Each TYPED_TEST below is built once per case. Another base is covered by adding its probe, its
// case struct and an entry in this list.
TYPED_TEST_SUITE(SingletonBases, Cases);

TYPED_TEST(SingletonBases, CreatedComponentIsTheInstance) {
    auto* probe = GameObject::Create("a")->AddComponent<typename TestFixture::Probe>();
    EXPECT_EQ(TypeParam::Get(), probe);
    EXPECT_TRUE(TestFixture::Probe::Exists());
    EXPECT_TRUE(probe->SetInstance()) << "registering the stored one again is silent";
    // The this-> is required: the fixture is a template, so its inherited members are not found by
    // plain name in a typed test.
    EXPECT_EQ(this->log_.Count(LogLevel::Warning), 0);
}

TYPED_TEST(SingletonBases, SecondComponentWarnsOnceAndFirstStaysStored) {
    auto* first = GameObject::Create("a")->AddComponent<typename TestFixture::Probe>();
    auto* second = GameObject::Create("b")->AddComponent<typename TestFixture::Probe>();
    // Several frames pass before counting, so a warning repeated every frame would show up as more
    // than 1.
    this->Step(3);
    EXPECT_EQ(TypeParam::Get(), first);
    EXPECT_EQ(this->log_.Count(LogLevel::Warning, {TestFixture::DuplicateText()}), 1);
    EXPECT_TRUE(this->log_.Has(LogLevel::Warning, TestFixture::DuplicateText()));
    // The duplicate is neither destroyed nor disabled.
    EXPECT_TRUE(second->IsActiveAndEnabled());
    // Comes after the warning count, so whatever this attempt logs can't disturb it. False means
    // that another component holds the place.
    EXPECT_FALSE(second->SetInstance());
}

// The second probe was refused at creation and is not stored. Once the first is gone, the accessor
// has to search again, and the former duplicate is what it finds.
TYPED_TEST(SingletonBases, DestroyedInstanceIsLookedUpAgainAndMayFindTheDuplicate) {
    auto* first = GameObject::Create("a")->AddComponent<typename TestFixture::Probe>();
    auto* second = GameObject::Create("b")->AddComponent<typename TestFixture::Probe>();
    GameObject::Destroy(first->GetGameObject());
    this->Step();
    EXPECT_EQ(TypeParam::Get(), second);
}

TYPED_TEST(SingletonBases, InactiveComponentIsNotFoundAndRegistersWhenFirstActivated) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    auto* probe = go->AddComponent<typename TestFixture::Probe>();
    // Adding a component to an inactive object does not run its creation hook, so nothing is
    // registered, and the lookup passes over inactive objects.
    EXPECT_EQ(TypeParam::Get(), nullptr);
    go->SetActive(true);
    // Checked before Get() so that a lookup there can't be what stored the probe; activation must
    // have registered it.
    EXPECT_TRUE(TestFixture::Probe::Exists());
    EXPECT_EQ(TypeParam::Get(), probe);
    // Once stored, it stays stored while its object is inactive.
    go->SetActive(false);
    EXPECT_EQ(TypeParam::Get(), probe);
}

TYPED_TEST(SingletonBases, LookupBeforeOwnCreationHookStoresItWithoutWarning) {
    engine::SceneManager::Register("early", [](engine::Scene&) {
        // The caller comes first so that its Awake runs while the probe is still unregistered. Its
        // lookup stores the probe, and the probe's own registration then meets itself and must
        // stay silent instead of warning about a duplicate.
        GameObject::Create("caller")->AddComponent<EarlyCaller<TypeParam>>();
        GameObject::Create("probe")->AddComponent<typename TestFixture::Probe>();
    });
    engine::SceneManager::LoadSceneNow("early");
    auto* caller = GameObject::FindObjectOfType<EarlyCaller<TypeParam>>();
    auto* probe = GameObject::FindObjectOfType<typename TestFixture::Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(caller->seen, probe);
    EXPECT_EQ(TypeParam::Get(), probe);
    EXPECT_EQ(this->log_.Count(LogLevel::Warning), 0);
}

TYPED_TEST(SingletonBases, SceneSwitchFindsTheNextScenesComponent) {
    engine::SceneManager::Register("one", [](engine::Scene&) {
        GameObject::Create("p1")->AddComponent<typename TestFixture::Probe>();
    });
    engine::SceneManager::Register("two", [](engine::Scene&) {
        GameObject::Create("p2")->AddComponent<typename TestFixture::Probe>();
    });
    engine::SceneManager::LoadSceneNow("one");
    ASSERT_NE(TypeParam::Get(), nullptr);
    EXPECT_EQ(TypeParam::Get()->Name(), "p1");
    // This switch is carried out during the Step that follows, unlike LoadSceneNow above. The
    // first probe must no longer count as stored when the second registers, or a duplicate warning
    // would appear.
    engine::SceneManager::LoadScene("two");
    this->Step();
    ASSERT_NE(TypeParam::Get(), nullptr);
    EXPECT_EQ(TypeParam::Get()->Name(), "p2");
    EXPECT_EQ(this->log_.Count(LogLevel::Warning), 0);
}

// WithInstance runs the callback when an instance is found and returns whether it did. With none
// there, the warning names the type and the skipped action, so the first argument should read well
// in that message.
TYPED_TEST(SingletonBases, WithInstanceSkipsAndSaysWhatWhenNoneIsThere) {
    int calls = 0;
    EXPECT_FALSE(TestFixture::Probe::WithInstance("Refresh", [&](auto&) { ++calls; }));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(this->log_.Count(LogLevel::Warning, {"No active", TypeParam::kName, "Refresh was skipped"}), 1);
    GameObject::Create("a")->AddComponent<typename TestFixture::Probe>();
    EXPECT_TRUE(TestFixture::Probe::WithInstance("Refresh", [&](auto&) { ++calls; }));
    EXPECT_EQ(calls, 1);
}

TYPED_TEST(SingletonBases, FreshWorldStartsEmpty) {
    GameObject::Create("a")->AddComponent<typename TestFixture::Probe>();
    ASSERT_TRUE(TestFixture::Probe::Exists());
    // The stored instance is static and would otherwise outlast the world that owned the
    // component, so a reset has to clear it too.
    engine::World::Reset();
    EXPECT_FALSE(TestFixture::Probe::Exists());
}

}  // namespace fdtest
