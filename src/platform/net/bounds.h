#pragma once

namespace tactics {

/// The longest waits on the network where the game or the update cannot go on meanwhile, each
/// for the whole of one request or send, from its start to its last byte. A service, which tests
/// shorten.
struct NetBounds {
    /// A short text: the content version, a file's size.
    float querySeconds = 10;
    /// The dependency list or a bundle, fetched while the frame waits for it.
    float contentSeconds = 60;
    /// One message to the game server, after which the link is given up.
    float sendSeconds = 5;
};

}  // namespace tactics
