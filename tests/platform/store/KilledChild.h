#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>

// A forked child that reports to the test through a pipe until the test kills it (SIGKILL): a
// save must survive a kill at any moment, with no clean-up at all.
class KilledChild {
public:
    // body(fd) runs in the child and writes its reports to fd; it is meant never to return (the
    // child then ends by itself, which Kill() shows).
    explicit KilledChild(const std::function<void(int)>& body) {
        int fds[2];
        if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
        pid_ = fork();
        if (pid_ < 0) throw std::runtime_error("fork failed");
        if (pid_ == 0) {
            close(fds[0]);
            body(fds[1]);
            _exit(0);
        }
        close(fds[1]);
        fd_ = fds[0];
    }
    ~KilledChild() { Kill(); }
    KilledChild(const KilledChild&) = delete;
    KilledChild& operator=(const KilledChild&) = delete;

    // The read end of the child's reports.
    int fd() const { return fd_; }

    // Kills the child and waits for it: its wait status (WIFSIGNALED unless it had ended by itself).
    int Kill() {
        if (pid_ <= 0) return status_;
        kill(pid_, SIGKILL);
        waitpid(pid_, &status_, 0);
        close(fd_);
        pid_ = 0;
        return status_;
    }

private:
    pid_t pid_ = 0;
    int fd_ = -1;
    int status_ = 0;
};
