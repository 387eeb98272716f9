/*
 * Adapts a std::istream to libzip's callback interface, so that archives can be read from or fed
 * by any stream. Create measures the stream and registers Callback with a heap-allocated
 * StreamState, and libzip then drives everything through commands until it sends the free command,
 * which deletes that state. Whether the length could be measured decides what the source offers:
 * with a known length it can seek and tell, otherwise it can only be read forwards.
 */
#include "effects/zip_stream_source.h"

#include <algorithm>
#include <cerrno>

#include <zip.h>

namespace {

// `stream` is the pointer in use in both modes; `owned` is set only when the source must also
// destroy the stream. Offsets given to libzip count from `start`, not from the stream's own
// beginning.
struct StreamState {
    std::istream* stream = nullptr;
    std::unique_ptr<std::istream> owned;
    size_t maxRead = 0;
    std::streamoff start = 0;
    zip_int64_t length = -1;  // unknown when the stream cannot seek
    zip_error_t error{};
};

// Reads and seeks are the system's: their errno says why.
zip_int64_t Fail(StreamState& state, int code) {
    zip_error_set(&state.error, code, code == ZIP_ER_READ || code == ZIP_ER_SEEK ? errno : 0);
    return -1;
}

// Gives -1 when tellg fails, which also happens after a read has run into the end, so callers must
// tell that case apart by eof().
zip_int64_t Position(StreamState& state) {
    std::streamoff at = state.stream->tellg();
    return at < 0 ? -1 : static_cast<zip_int64_t>(at - state.start);
}

zip_int64_t Callback(void* userdata, void* data, zip_uint64_t len, zip_source_cmd_t cmd) {
    auto& state = *static_cast<StreamState*>(userdata);
    std::istream& in = *state.stream;
    switch (cmd) {
        case ZIP_SOURCE_OPEN:
            // Flags left by an earlier pass would make the seek and the reads fail. Going back to
            // `start` lets libzip open the same source more than once.
            in.clear();
            if (state.length >= 0 && !in.seekg(state.start)) return Fail(state, ZIP_ER_SEEK);
            return 0;
        case ZIP_SOURCE_READ: {
            // A short read sets both eofbit and failbit, so the end is recognised here and not
            // treated as an error. With 100 bytes left and maxRead 64, the calls return 64, 36 and
            // then 0.
            if (in.eof()) return 0;
            auto want = static_cast<std::streamsize>(std::min<zip_uint64_t>(len, state.maxRead));
            in.read(static_cast<char*>(data), want);
            if (in.bad() || (in.fail() && !in.eof())) return Fail(state, ZIP_ER_READ);
            return in.gcount();
        }
        case ZIP_SOURCE_CLOSE: return 0;
        case ZIP_SOURCE_STAT: {
            auto* st = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, len, &state.error);
            if (!st) return -1;
            zip_stat_init(st);
            // The valid bit tells libzip which fields to believe, so an unknown length is left
            // unmarked instead of passing for a size of 0.
            if (state.length >= 0) {
                st->size = static_cast<zip_uint64_t>(state.length);
                st->valid |= ZIP_STAT_SIZE;
            }
            return sizeof(*st);
        }
        case ZIP_SOURCE_ERROR: return zip_error_to_data(&state.error, data, len);
        case ZIP_SOURCE_FREE:
            // The last command libzip sends. Deleting the state also closes an owned stream, so
            // nothing may touch `state` afterwards.
            zip_error_fini(&state.error);
            delete &state;
            return 0;
        case ZIP_SOURCE_SEEK: {
            zip_int64_t at = Position(state);
            if (at < 0 && in.eof()) at = state.length;  // a read to the end leaves tellg failing
            if (at < 0) return Fail(state, ZIP_ER_SEEK);
            // Works out the target from the seek arguments in `data` and rejects one outside 0 to
            // `length`, recording the error itself; hence the plain -1 below.
            zip_int64_t to = zip_source_seek_compute_offset(static_cast<zip_uint64_t>(at),
                                                            static_cast<zip_uint64_t>(state.length), data, len,
                                                            &state.error);
            if (to < 0) return -1;
            // seekg does nothing while failbit is set, as it is after reading to the end.
            in.clear();
            if (!in.seekg(state.start + static_cast<std::streamoff>(to))) return Fail(state, ZIP_ER_SEEK);
            return 0;
        }
        case ZIP_SOURCE_TELL: {
            if (in.eof()) return state.length;
            zip_int64_t at = Position(state);
            return at < 0 ? Fail(state, ZIP_ER_TELL) : at;
        }
        case ZIP_SOURCE_ACCEPT_EMPTY: return 0;  // an empty stream is no archive
        case ZIP_SOURCE_SUPPORTS: {
            zip_int64_t supported = ZIP_SOURCE_SUPPORTS_READABLE |
                                    ZIP_SOURCE_MAKE_COMMAND_BITMASK(ZIP_SOURCE_SUPPORTS) |
                                    ZIP_SOURCE_MAKE_COMMAND_BITMASK(ZIP_SOURCE_ACCEPT_EMPTY);
            if (state.length >= 0)
                supported |= ZIP_SOURCE_MAKE_COMMAND_BITMASK(ZIP_SOURCE_SEEK) |
                             ZIP_SOURCE_MAKE_COMMAND_BITMASK(ZIP_SOURCE_TELL);
            return supported;
        }
        default: return Fail(state, ZIP_ER_OPNOTSUPP);
    }
}

zip_source_t* Create(StreamState* state, zip_error_t* error) {
    // A maximum of 0 would make each read return 0 bytes, which libzip takes for the end of the
    // data.
    state->maxRead = std::max<size_t>(state->maxRead, 1);
    zip_error_init(&state->error);
    std::istream& in = *state->stream;
    // Seekable streams report their length from where they stand now.
    state->start = in.tellg();
    if (state->start >= 0 && in.seekg(0, std::ios::end)) {
        std::streamoff end = in.tellg();
        if (end >= state->start && in.seekg(state->start)) state->length = end - state->start;
    }
    // A failed probe on a stream that cannot seek leaves failbit set, which would stop it from
    // being read at all.
    in.clear();
    zip_source_t* source = zip_source_function_create(Callback, state, error);
    if (!source) {
        zip_error_fini(&state->error);
        // Without a source no free command will ever come, so the state, and with it an owned
        // stream, is released here.
        delete state;
    }
    return source;
}

}  // namespace

zip_source* ZipStreamSource::Borrow(std::istream& stream, size_t maxRead, zip_error* error) {
    auto* state = new StreamState;
    state->stream = &stream;
    state->maxRead = maxRead;
    return Create(state, error);
}

zip_source* ZipStreamSource::Own(std::unique_ptr<std::istream> stream, size_t maxRead, zip_error* error) {
    auto* state = new StreamState;
    // Taken before the move, which leaves `stream` empty.
    state->stream = stream.get();
    state->owned = std::move(stream);
    state->maxRead = maxRead;
    return Create(state, error);
}
