#include "x11/childprocess.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <system_error>
#include <thread>

extern char **environ;

namespace lumora::x11 {

namespace {

std::vector<char *> Argv(const std::string &program, const std::vector<std::string> &arguments)
{
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(program.c_str()));
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// What the child gets besides its arguments: where it starts and its standard files.
class SpawnActions {
  public:
    SpawnActions() { ::posix_spawn_file_actions_init(&m_actions); }
    ~SpawnActions() { ::posix_spawn_file_actions_destroy(&m_actions); }
    SpawnActions(const SpawnActions &) = delete;
    SpawnActions &operator=(const SpawnActions &) = delete;

    bool startIn(const std::string &directory)
    {
        return directory.empty() ||
               ::posix_spawn_file_actions_addchdir_np(&m_actions, directory.c_str()) == 0;
    }
    bool openNull(int descriptor, int flags)
    {
        return ::posix_spawn_file_actions_addopen(&m_actions, descriptor, "/dev/null", flags, 0) == 0;
    }
    bool duplicate(int from, int to) { return ::posix_spawn_file_actions_adddup2(&m_actions, from, to) == 0; }
    const posix_spawn_file_actions_t *get() const { return &m_actions; }

  private:
    posix_spawn_file_actions_t m_actions;
};

// The child starts with the default signal handling and mask, whatever this process set.
class SpawnAttributes {
  public:
    SpawnAttributes()
    {
        ::posix_spawnattr_init(&m_attributes);
        sigset_t none, all;
        sigemptyset(&none);
        sigfillset(&all);
        ::posix_spawnattr_setsigmask(&m_attributes, &none);
        ::posix_spawnattr_setsigdefault(&m_attributes, &all);
        ::posix_spawnattr_setflags(&m_attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    ~SpawnAttributes() { ::posix_spawnattr_destroy(&m_attributes); }
    SpawnAttributes(const SpawnAttributes &) = delete;
    SpawnAttributes &operator=(const SpawnAttributes &) = delete;
    const posix_spawnattr_t *get() const { return &m_attributes; }

  private:
    posix_spawnattr_t m_attributes;
};

pid_t Spawn(const std::string &program, const std::vector<std::string> &arguments,
            const SpawnActions &actions)
{
    const SpawnAttributes attributes;
    std::vector<char *> argv = Argv(program, arguments);
    pid_t child = -1;
    const int failed =
        ::posix_spawnp(&child, program.c_str(), actions.get(), attributes.get(), argv.data(), environ);
    return failed == 0 ? child : -1;
}

int WaitFor(pid_t child)
{
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

long long NowMs()
{
    timespec now;
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return (long long)now.tv_sec * 1000 + now.tv_nsec / 1000000;
}

// Reads the child's output until it closes it or the time is up; false when the time ran out.
bool ReadUntilClosed(int descriptor, std::string &output, int timeoutMs)
{
    const long long deadline = NowMs() + timeoutMs;
    char buffer[4096];
    for (;;) {
        const long long left = deadline - NowMs();
        if (left <= 0)
            return false;
        pollfd readable{descriptor, POLLIN, 0};
        const int ready = ::poll(&readable, 1, int(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return true;
        if (output.size() < 64 * 1024)
            output.append(buffer, std::size_t(got));
    }
}

std::string FirstLineTrimmed(const std::string &output)
{
    const std::string line = output.substr(0, output.find('\n'));
    const char *blanks = " \t\r\f\v";
    const std::size_t first = line.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    return line.substr(first, line.find_last_not_of(blanks) - first + 1);
}

} // namespace

bool StartDetached(const std::string &program, const std::vector<std::string> &arguments,
                   const std::string &workingDirectory)
{
    SpawnActions actions;
    if (!actions.startIn(workingDirectory))
        return false;
    const pid_t child = Spawn(program, arguments, actions);
    if (child < 0)
        return false;
    try {
        std::thread([child] { WaitFor(child); }).detach();
    } catch (const std::system_error &) {
        // No thread to spare: the program runs all the same, and is reaped with this process.
    }
    return true;
}

std::optional<std::string> QueryFirstLine(const std::string &program,
                                          const std::vector<std::string> &arguments, int timeoutMs)
{
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        return std::nullopt;
    SpawnActions actions;
    const bool prepared = actions.openNull(STDIN_FILENO, O_RDONLY) &&
                          actions.duplicate(pipe[1], STDOUT_FILENO) &&
                          actions.openNull(STDERR_FILENO, O_WRONLY);
    const pid_t child = prepared ? Spawn(program, arguments, actions) : -1;
    ::close(pipe[1]);
    if (child < 0) {
        ::close(pipe[0]);
        return std::nullopt;
    }
    std::string output;
    const bool ended = ReadUntilClosed(pipe[0], output, timeoutMs);
    ::close(pipe[0]);
    if (!ended)
        ::kill(child, SIGKILL);
    const int status = WaitFor(child);
    if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return FirstLineTrimmed(output);
}

} // namespace lumora::x11
