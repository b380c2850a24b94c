#pragma once

#include <sys/types.h>

#include <string>

#include "support/sandbox.h"

namespace tactics {

/// A real web server for a folder, on the loopback address, for as long as this lives.
class Nginx {
public:
    explicit Nginx(const std::string& folder);
    Nginx(const Nginx&) = delete;
    Nginx& operator=(const Nginx&) = delete;
    ~Nginx();

    const std::string& Url() const { return url_; }

private:
    ScratchFolder home_;
    std::string url_;
    pid_t process_ = 0;
};

}  // namespace tactics
