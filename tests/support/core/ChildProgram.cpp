/*
 * Starts a program with posix_spawn, waits for it and hands back its exit status. The pointer
 * arrays passed to the child refer to strings held by local vectors, which must stay unchanged
 * until the spawn returns.
 */
#include "support/core/ChildProgram.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace childprogram {

std::string OwnExecutable()
{
    // readlink writes no terminator, so its return value sets the length; a failure gives an empty
    // path.
    std::string path(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
    path.resize(n > 0 ? size_t(n) : 0);
    return path;
}

int Run(const std::string& program, std::vector<std::string> arguments, const std::string& folder,
    const std::vector<std::string>& variables, const std::string& output)
{
    std::vector<char*> argv { const_cast<char*>(program.c_str()) };
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    // The variables given come first, so that they win over the same names inherited.
    std::vector<std::string> environment(variables);
    for (char** e = environ; *e; ++e)
        environment.emplace_back(*e);
    // Pointers are taken only once environment is complete, since growing it could move the
    // strings.
    std::vector<char*> envp;
    for (std::string& e : environment)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Actions run in this order: a relative output name is resolved in folder, and descriptor 2
    // copies the already redirected 1.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace childprogram
