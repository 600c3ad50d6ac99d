/*
 * Covers the life of services in a Scope: registering stores how to make one, the first Resolve or
 * Build creates it, and disposal unwinds what was created. The lifetime tests hand their services
 * a shared Journal and compare it whole, which checks the order and the number of events together.
 * A journal has to be declared before the scope that uses it, because services still write to it
 * while they are destroyed. Other tests cover interfaces, child scopes, failures, cycles and
 * injection through a Construct method.
 */
#include "platform/di/Scope.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using stopgo::platform::di::IDisposable;
using stopgo::platform::di::ResolutionError;
using stopgo::platform::di::Scope;

namespace {

using Journal = std::vector<std::string>;

// A service that writes its creation, disposal and destruction to a shared journal.
struct Recorder : IDisposable {
    Recorder(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {
        // The plain name would be the constructor's parameter, which has already been moved from;
        // this->name is the member that received the text.
        journal.push_back("create " + this->name);
    }
    ~Recorder() override { journal.push_back("destroy " + name); }
    void Dispose() override { journal.push_back("dispose " + name); }
    Journal& journal;
    std::string name;
};

struct Config : Recorder {
    explicit Config(Journal& j) : Recorder(j, "config") {}
};
struct Storage : Recorder {
    // Needing a Config reference forces the factory to resolve Config first, so its "create" entry
    // comes before that of Storage.
    Storage(Journal& j, Config& config) : Recorder(j, "storage"), config(config) {}
    Config& config;
};
struct Audio : Recorder {
    explicit Audio(Journal& j) : Recorder(j, "audio") {}
};

// Returns a factory for a T whose constructor takes just the journal. The lambda keeps a
// reference, so the journal must outlive the scope it is registered in.
template <class T> auto Make(Journal& journal) {
    return [&journal](Scope&) { return std::make_unique<T>(journal); };
}

} // namespace

TEST(Scope, BuildCreatesInRegistrationOrderAndDisposeUnwindsInReverseCreationOrder) {
    Journal journal;
    {
        // The inner block ends the scope's life before the journal is compared, so the entries
        // written by its destructor are included.
        Scope root;
        root.Register<Audio>(Make<Audio>(journal));
        // Storage needs Config, registered after it: building Storage creates Config first.
        root.Register<Storage>(
            [&](Scope& s) { return std::make_unique<Storage>(journal, s.Resolve<Config>()); });
        root.Register<Config>(Make<Config>(journal));
        root.Build();
        EXPECT_EQ(&root.Resolve<Storage>().config, &root.Resolve<Config>());
        journal.push_back("-- end of scope");
    }
    // Unwinding takes two passes: all three services are disposed before the first is destroyed.
    // While Storage or Config is being disposed or destroyed, the objects it was built from
    // therefore still exist.
    EXPECT_EQ(journal, (Journal{"create audio", "create config", "create storage", "-- end of scope",
                                "dispose storage", "dispose config", "dispose audio", "destroy storage",
                                "destroy config", "destroy audio"}));
}

TEST(Scope, InstancesAreCreatedOnceOnFirstResolveAndDisposeIsIdempotent) {
    Journal journal;
    Scope root;
    root.Register<Config>(Make<Config>(journal));
    root.Register<Audio>(Make<Audio>(journal));
    EXPECT_TRUE(journal.empty());

    Audio& audio = root.Resolve<Audio>();
    EXPECT_EQ(&root.Resolve<Audio>(), &audio);
    root.Dispose();
    // The second call must add nothing to the journal, which holds a single "dispose audio" below.
    root.Dispose();

    EXPECT_EQ(journal, (Journal{"create audio", "dispose audio", "destroy audio"}));
    // The type is still one that was registered, but a disposed scope throws instead of running
    // the factory again.
    EXPECT_THROW(root.Resolve<Audio>(), ResolutionError);
}

namespace {
struct IReader {
    virtual ~IReader() = default;
    virtual int Read() = 0;
};
struct IWriter {
    virtual ~IWriter() = default;
    virtual void Write(int v) = 0;
};
// Two bases, so the second one sits at an offset: As<I> must adjust the pointer.
struct Buffer : IReader, IWriter {
    int Read() override { return value; }
    void Write(int v) override { value = v; }
    int value = 0;
};
} // namespace

TEST(Scope, AsMakesTheSameInstanceResolvableUnderEachInterface) {
    Scope root;
    // With no factory given, the scope default-constructs the Buffer itself.
    root.Register<Buffer>().As<IReader>().As<IWriter>();

    root.Resolve<IWriter>().Write(7);

    EXPECT_EQ(root.Resolve<IReader>().Read(), 7);
    // Converting to IWriter applies the base offset, so equal pointers prove that both lookups
    // reached one and the same Buffer.
    EXPECT_EQ(static_cast<IWriter*>(&root.Resolve<Buffer>()), &root.Resolve<IWriter>());
    EXPECT_TRUE(root.IsRegistered<IReader>());
}

TEST(Scope, RegisteringATypeTwiceIsLoggedAndTheLaterRegistrationWins) {
    std::vector<std::string> errors;
    stopgo::platform::Log::SetSink([&](stopgo::platform::LogLevel level, std::string_view line) {
        if (level == stopgo::platform::LogLevel::Error) {
            errors.emplace_back(line);
        }
    });
    Scope root;
    root.Register<Buffer>([](Scope&) { return std::make_unique<Buffer>(); });
    root.Register<Buffer>([](Scope&) {
        auto b = std::make_unique<Buffer>();
        b->value = 2;
        return b;
    });
    // Detaches the sink, which refers to the local errors vector, once both registrations have
    // been logged.
    stopgo::platform::Log::SetSink(nullptr);

    // The value 2 is set by the second factory alone; the first would leave the default 0.
    EXPECT_EQ(root.Resolve<Buffer>().value, 2);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Buffer"), std::string::npos) << errors[0];
}

TEST(Scope, ChildSeesParentInstancesAndItsOwnShadowThemButNotTheOtherWay) {
    Journal journal;
    Scope root;
    root.Register<Config>(Make<Config>(journal));
    root.Register<Audio>(Make<Audio>(journal));
    {
        auto child = root.CreateChild("game");
        child->Register<Audio>(Make<Audio>(journal));
        child->Register<Storage>(
            [&](Scope& s) { return std::make_unique<Storage>(journal, s.Resolve<Config>()); });

        // Config is not registered in the child, so the lookup goes on to the parent, which
        // creates the instance and owns it. That is why no "dispose config" appears when the child
        // ends.
        EXPECT_EQ(&child->Resolve<Storage>().config, &root.Resolve<Config>());
        // Resolves two separate Audio instances, one from each scope, hence the two "create audio"
        // entries in the journal.
        EXPECT_NE(&child->Resolve<Audio>(), &root.Resolve<Audio>());
        EXPECT_FALSE(root.IsRegistered<Storage>());
        EXPECT_EQ(root.TryResolve<Storage>(), nullptr);
        journal.push_back("-- child ends");
    }
    // The child disposed only what it created.
    EXPECT_EQ(journal,
              (Journal{"create config", "create storage", "create audio", "create audio", "-- child ends",
                       "dispose audio", "dispose storage", "destroy audio", "destroy storage"}));
}

TEST(Scope, DisposingTheParentDisposesLiveChildrenFirst) {
    Journal journal;
    auto root = std::make_unique<Scope>();
    root->Register<Config>(Make<Config>(journal));
    auto child = root->CreateChild("game");
    child->Register<Audio>(Make<Audio>(journal));
    root->Build();
    child->Build();

    root.reset();

    // The test's own handle keeps the child object alive after its parent is gone. It stays behind
    // as a disposed scope whose parent pointer has been cleared, so it does not dangle.
    EXPECT_TRUE(child->IsDisposed());
    EXPECT_EQ(child->Parent(), nullptr);
    EXPECT_EQ(journal, (Journal{"create config", "create audio", "dispose audio", "destroy audio",
                                "dispose config", "destroy config"}));
}

TEST(Scope, MissingRegistrationThrowsNamingTheType) {
    Scope root;
    auto child = root.CreateChild("game");
    // For a type that is registered nowhere, TryResolve answers with null where Resolve below
    // throws.
    EXPECT_EQ(child->TryResolve<Buffer>(), nullptr);
    EXPECT_FALSE(child->IsRegistered<Buffer>());
    try {
        child->Resolve<Buffer>();
        FAIL() << "expected a ResolutionError";
    } catch (const ResolutionError& e) {
        EXPECT_NE(std::string(e.what()).find("Buffer"), std::string::npos) << e.what();
    }
}

namespace {
struct Egg;
struct Chicken {
    explicit Chicken(Scope& s);
};
struct Egg {
    explicit Egg(Scope& s) { s.Resolve<Chicken>(); }
};
// Defined after Egg so that Egg is a complete type at the point where it is resolved.
Chicken::Chicken(Scope& s) {
    s.Resolve<Egg>();
}
} // namespace

TEST(Scope, DependencyCycleThrowsInsteadOfRecursingAndLeavesTheScopeUsable) {
    Scope root;
    root.Register<Chicken>();
    root.Register<Egg>();
    root.Register<Buffer>();
    try {
        // Chicken's constructor resolves Egg, whose constructor asks for Chicken while that is
        // still being created. The exception leaves through both constructors, so neither object
        // comes into being.
        root.Resolve<Chicken>();
        FAIL() << "expected a ResolutionError";
    } catch (const ResolutionError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("cycle"), std::string::npos) << message;
        EXPECT_NE(message.find("Egg"), std::string::npos) << message;
    }
    EXPECT_THROW(root.Resolve<Egg>(), ResolutionError); // still a cycle, not "already creating"
    // Buffer has no part in the cycle and must still resolve after two failed attempts on the same
    // scope.
    EXPECT_NO_THROW(root.Resolve<Buffer>());
}

TEST(Scope, FailedFactoryCreatesNothingAndIsRetriedOnTheNextResolve) {
    Scope root;
    int attempts = 0;
    // The return type is spelled out because the two return statements, nullptr and a unique_ptr,
    // would not deduce to one type.
    root.Register<Buffer>([&](Scope&) -> std::unique_ptr<Buffer> {
        if (++attempts == 1) {
            return nullptr;
        }
        return std::make_unique<Buffer>();
    });
    EXPECT_THROW(root.Resolve<Buffer>(), ResolutionError);
    EXPECT_NO_THROW(root.Resolve<Buffer>());
    // One call failed and one succeeded; the null result was not stored as the instance.
    EXPECT_EQ(attempts, 2);
}

TEST(Scope, RegisteredInstanceIsResolvableButNeverDisposedOrDestroyed) {
    Journal journal;
    // Declared outside the block so that it outlives the scope. Its own "destroy" entry is written
    // at the end of the test, after the comparison.
    Audio external(journal);
    {
        Scope root;
        root.RegisterInstance(external);
        EXPECT_EQ(&root.Resolve<Audio>(), &external);
        root.Build();
    }
    EXPECT_EQ(journal, (Journal{"create audio"}));
}

namespace {
struct Player {
    // The three parameters cover the forms an argument can take here: a mutable reference, a const
    // reference and an interface that another type is registered under.
    void Construct(Config& c, const Buffer& b, IWriter& w) {
        config = &c;
        buffer = &b;
        writer = &w;
    }
    Config* config = nullptr;
    const Buffer* buffer = nullptr;
    IWriter* writer = nullptr;
};
struct Hud {
    void Construct(Player& p) { player = &p; }
    Player* player = nullptr;
};
} // namespace

TEST(Scope, InjectResolvesEveryArgumentInParameterOrder) {
    Journal journal;
    Scope root;
    root.Register<Buffer>().As<IWriter>();
    root.Register<Config>(Make<Config>(journal));
    root.Register<Audio>(Make<Audio>(journal));
    Player player;

    // The player is not registered; the scope fills in an object it does not own, taking the types
    // to resolve from the method's signature.
    root.Inject(&player, &Player::Construct);

    EXPECT_EQ(player.config, &root.Resolve<Config>());
    EXPECT_EQ(player.buffer, &root.Resolve<Buffer>());
    EXPECT_EQ(player.writer, &root.Resolve<IWriter>());
    // Audio is registered but not a parameter of Construct, so it was not created. Buffer does not
    // write to the journal.
    EXPECT_EQ(journal, (Journal{"create config"}));
}

TEST(Scope, DefaultRegistrationInjectsAConstructMethod) {
    Journal journal;
    Scope root;
    // Hud and Player have no factory, so they are default-constructed and then get their Construct
    // called. Each is registered before what it needs, which works because dependencies are
    // resolved on demand.
    root.Register<Hud>();
    root.Register<Player>();
    root.Register<Config>(Make<Config>(journal));
    root.Register<Buffer>().As<IWriter>();

    EXPECT_EQ(root.Resolve<Hud>().player, &root.Resolve<Player>());
    EXPECT_EQ(root.Resolve<Player>().config, &root.Resolve<Config>());
}
