/*
 * Runs nginx as a child process that serves one folder, with its configuration, log and temporary
 * files in a scratch folder. The constructor returns once the server answers, and the destructor
 * ends the process.
 */
#include "support/nginx.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/net/http.h"
#include "servers/game_server.h"

namespace tactics {

Nginx::Nginx(const std::string& folder) {
    // The temporary server is destroyed at the end of this statement, and nginx then listens on
    // the address it had.
    const std::string address = TcpServer([](const TcpConnection&) {}).Gate();
    url_ = "http://" + address;
    std::string temporaries;
    for (const char* use : {"client_body", "proxy", "fastcgi", "uwsgi", "scgi"}) {
        temporaries += fmt::format("{}_temp_path {};\n", use, home_.Path(use));
    }
    // With both modes off, nginx stays the very process that was spawned, so process_ is the right
    // one to wait for and to kill.
    home_.Write("nginx.conf", fmt::format(R"(daemon off; master_process off; pid {}; events {{}}
        http {{ access_log off; sendfile on; {} server {{ listen {}; root {}; }} }})",
                                          home_.Path("pid"), temporaries, address, folder));
    std::string words[] = {"/usr/sbin/nginx", "-e", home_.Path("log"), "-c",
                           home_.Path("nginx.conf")};
    std::vector<char*> command;
    for (std::string& word : words) {
        command.push_back(word.data());
    }
    command.push_back(nullptr);
    if (posix_spawn(&process_, command[0], nullptr, nullptr, command.data(), environ) != 0) {
        throw Error("cannot run nginx");
    }
    // Status 0 means no answer yet. A result other than 0 from waitpid means the child is no
    // longer running, so waiting on would be endless.
    while (Fetch({.url = url_}).status == 0) {
        if (waitpid(process_, nullptr, WNOHANG) != 0) {
            throw Error("nginx did not start");
        }
        usleep(5000);
    }
}

Nginx::~Nginx() {
    kill(process_, SIGKILL);
    // Reaps the child, which is then gone before home_ deletes its files.
    waitpid(process_, nullptr, 0);
}

}  // namespace tactics
