#include "platform/Sound.h"

#include <csignal>
#include <mutex>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Files.h"

namespace Zelvo::Platform {
namespace {

constexpr const char* kPlayers[] = {"paplay", "pw-play", "aplay", "play"};

std::mutex playerMutex;
pid_t player = 0;

void EndPlayer()
{
    // A child that has not been waited for keeps its id, so the signal cannot reach a stranger.
    if (player != 0 && waitpid(player, nullptr, WNOHANG) == 0) {
        kill(player, SIGKILL);
        TEMP_FAILURE_RETRY(waitpid(player, nullptr, 0));
    }
    player = 0;
}

}  // namespace

bool PlaySoundFile(std::wstring_view path)
{
    // A relative name must not pass for an option of the player.
    std::string file = ToNativePath(path);
    if (!file.starts_with('/'))
        file.insert(0, "./");

    const std::lock_guard lock(playerMutex);
    EndPlayer();
    for (std::string program : kPlayers) {
        char* const arguments[] = {program.data(), file.data(), nullptr};
        if (pid_t started = 0; posix_spawnp(&started, program.c_str(), nullptr, nullptr, arguments, environ) == 0) {
            player = started;
            return true;
        }
    }
    return false;
}

void StopSound()
{
    const std::lock_guard lock(playerMutex);
    EndPlayer();
}

}  // namespace Zelvo::Platform
