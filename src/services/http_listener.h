#pragma once
// IHttpListener: where a server exchange ends. Exactly one of the two calls
// comes per exchange, on the main thread. `data` is the deciphered reply
// object; `code` is the HTTP status of a transport failure, -1 otherwise.

#include "services/server_dictionary.h"

class IHttpListener {
public:
    virtual ~IHttpListener() = default;
    virtual void OnMessage(int messageId, const ServerDictionary& data) = 0;
    virtual void OnErrorMessage(int messageId, int code) = 0;
};
