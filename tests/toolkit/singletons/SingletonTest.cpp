/*
 * Checks how a component is looked up by type and cached. Instance searches the scene when it has
 * nothing cached and then keeps what it found, while ObjectExists reports on the cache alone. The
 * cache is class-level, so the tests that expect null or a first search need it empty at their
 * start.
 */
#include "toolkit/singletons/Singleton.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

using namespace stopgo;
using platform::GameObject;
using platform::SceneManager;
using toolkit::UtilityPlugin::Singleton;

namespace {
class Manager final : public Singleton<Manager> {};

class IService {
public:
    virtual ~IService() = default;
};
// Component and interface are separate bases, so the search has to get from the one to the other.
class ServiceComponent final : public platform::Component, public IService {};
} // namespace

TEST(Singleton, BeforeTheComponentExistsInstanceIsNullAndTheNextRequestSearchesAgain) {
    // A failed search must not be remembered, or the request after the component is added would
    // still give null.
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_FALSE(Manager::ObjectExists());
    auto& manager = GameObject::Create("manager").AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), &manager);
    EXPECT_TRUE(Manager::ObjectExists());
}

TEST(Singleton, OnceFoundTheCachedInstanceIsKept) {
    auto& first = GameObject::Create("first").AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), &first);
    GameObject::Create("second").AddComponent<Manager>();
    first.GetGameObject().SetActive(false); // a search would now skip it; the cache does not search
    EXPECT_EQ(Manager::InstanceNoVerbose(), &first);
}

TEST(Singleton, InactiveObjectsAreNotFound) {
    auto& object = GameObject::Create("inactive");
    object.AddComponent<Manager>();
    object.SetActive(false);
    // Nothing was cached before the object was switched off, so this request has to search, unlike
    // the test above.
    EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST(Singleton, AfterItsObjectIsDestroyedTheNextRequestFindsTheNewOne) {
    auto& old = GameObject::Create("old").AddComponent<Manager>();
    ASSERT_EQ(Manager::Instance(), &old);
    SceneManager::Destroy(&old.GetGameObject());
    EXPECT_TRUE(Manager::ObjectExists()) << "a destroy is applied at the end of the frame";
    SceneManager::EndOfFrame();
    EXPECT_FALSE(Manager::ObjectExists());
    auto& replacement = GameObject::Create("new").AddComponent<Manager>();
    EXPECT_FALSE(Manager::ObjectExists()) << "ObjectExists never searches";
    EXPECT_EQ(Manager::Instance(), &replacement);
}

TEST(Singleton, AnInterfaceFindsTheComponentThatImplementsIt) {
    auto& component = GameObject::Create("service").AddComponent<ServiceComponent>();
    // The interface base may lie at another address than the component, so the pointer is
    // converted before comparing.
    EXPECT_EQ(Singleton<IService>::Instance(), static_cast<IService*>(&component));
}
