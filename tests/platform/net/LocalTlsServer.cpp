/*
 * Runs the openssl program as a child process to get a TLS server for tests. The constructor makes
 * a key and certificate, picks a free port, starts the server and waits until it accepts
 * connections; Stop ends it. The child's id doubles as the state: above zero means running, and
 * each failure leaves it at -1.
 */
#include "LocalTlsServer.h"

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace stopgo::test {

namespace fs = std::filesystem;

namespace {
// Starts argv[0] from PATH with its output thrown away; the child's id, or -1.
pid_t Spawn(const std::vector<std::string>& args, const fs::path& workingFolder = {}) {
    // The pointers lead into the strings of args, which must therefore outlive the spawn call. The
    // cast is needed because the call takes non-const pointers, and the list must end with a null.
    std::vector<char*> argv;
    for (const auto& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // Changes the folder in the child only, so the test process keeps its own.
    if (!workingFolder.empty()) {
        posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    }
    pid_t pid = -1;
    const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
}

bool Run(const std::vector<std::string>& args) {
    const pid_t pid = Spawn(args);
    int status = 0;
    // Waits for the child to end. Only a normal exit with code 0 counts, so death by a signal is a
    // failure.
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// A bare TCP connect, closed at once: enough to see that something listens, without a TLS
// handshake.
bool Accepts(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = Loopback(port);
    const bool ok =
        fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0) {
        ::close(fd);
    }
    return ok;
}
} // namespace

// Binding to port 0 lets the system choose a free port, which getsockname then reads back. The
// socket is closed before returning so that a server can take the port. Gives 0 if any step fails.
int UnusedLocalPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof address;
    int port = 0;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
    }
    if (fd >= 0) {
        ::close(fd);
    }
    return port;
}

LocalTlsServer::LocalTlsServer(const fs::path& folder, const char* subjectAltName, bool serveFiles) {
    _certificate = folder / "server.pem";
    const fs::path key = folder / "server.key";
    if (!Run({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
              "-nodes", "-keyout", key.string(), "-out", _certificate.string(), "-days", "2", "-subj",
              "/CN=127.0.0.1", "-addext", std::string("subjectAltName=") + subjectAltName})) {
        return;
    }
    _port = UnusedLocalPort();
    // With -WWW openssl looks up requested names in its working folder, so the child is started in
    // folder.
    _pid = Spawn({"openssl", "s_server", "-accept", "127.0.0.1:" + std::to_string(_port), "-cert",
                  _certificate.string(), "-key", key.string(), serveFiles ? "-WWW" : "-www", "-quiet"},
                 serveFiles ? folder : fs::path());
    // Spawn returns before the server listens, hence the repeated tries. With _pid at -1 the loop
    // is skipped and Stop does nothing.
    for (int attempt = 0; _pid > 0 && attempt < 500; ++attempt) {
        if (Accepts(_port)) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Stop(); // did not come up in 5 s
}

LocalTlsServer::~LocalTlsServer() { Stop(); }

// May be called again, as _pid is reset. Waiting after the signal collects the child, which would
// otherwise stay behind as a zombie.
void LocalTlsServer::Stop() {
    if (_pid > 0) {
        ::kill(_pid, SIGTERM);
        int status = 0;
        ::waitpid(_pid, &status, 0);
        _pid = -1;
    }
}

} // namespace stopgo::test
