#include "platform/TextDecoding.h"

#include "platform/FileIo.h"
#include "platform/Utf8.h"

#include <cerrno>
#include <iconv.h>

namespace corvex::platform {

namespace {

// One iconv conversion state, closed on every path.
class IconvHandle {
public:
    IconvHandle(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~IconvHandle() {
        if (valid())
            iconv_close(cd_);
    }
    IconvHandle(const IconvHandle&) = delete;
    IconvHandle& operator=(const IconvHandle&) = delete;
    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return cd_; }

private:
    iconv_t cd_;
};

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

} // namespace

std::string cp932ToUtf8(std::string_view bytes) {
    IconvHandle cd("UTF-8", "CP932");
    std::string out;
    if (!cd.valid()) {
        // Without the converter only ASCII is certain.
        for (unsigned char c : bytes) {
            if (c < 0x80)
                out.push_back(static_cast<char>(c));
            else
                out.append(kReplacementCharacter);
        }
        return out;
    }
    out.reserve(bytes.size() * 3 / 2);
    char buffer[4096];
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    while (inLeft > 0) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t done = iconv(cd.get(), &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        if (done != static_cast<std::size_t>(-1) || errno == E2BIG)
            continue;
        // An undefined or cut-off sequence: one stand-in character, then go on after its
        // first byte.
        out.append(kReplacementCharacter);
        ++in;
        --inLeft;
        iconv(cd.get(), nullptr, nullptr, nullptr, nullptr);
    }
    return out;
}

std::string decodeTextFile(std::string_view bytes) {
    if (bytes.starts_with(ByteOrderMark))
        bytes.remove_prefix(ByteOrderMark.size());
    if (isValidUtf8(bytes))
        return std::string(bytes);
    return cp932ToUtf8(bytes);
}

std::optional<std::string> readTextFile(const std::string& path) {
    const FileContents file = readFile(path);
    if (file.status != FileContents::Status::Read)
        return std::nullopt;
    return decodeTextFile(file.bytes);
}

} // namespace corvex::platform
