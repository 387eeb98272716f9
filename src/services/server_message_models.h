#pragma once
// ServerMessageModels: the holder of the server's reply records (declared in
// server_messages.h) and of the key with which the server enciphers its
// replies.

#include <string>

class ServerMessageModels {
public:
    // The reply cipher's key: 16 letters and digits, equal to the server's.
    // A setting, filled from the game's settings file; empty until then, and
    // never written to a log.
    static inline std::string RESPONSE_DATA_KEY;
};
