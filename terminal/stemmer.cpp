#include "stemmer.hpp"

#include <libstemmer.h>

#include <memory>

namespace tty {
namespace {

struct StemmerCloser {
    void operator()(sb_stemmer* stemmer) const { sb_stemmer_delete(stemmer); }
};

// Made on the first word, not before main: a stemmer that cannot be made
// leaves every word as typed.
sb_stemmer* russian() {
    static const std::unique_ptr<sb_stemmer, StemmerCloser> stemmer(
        sb_stemmer_new("russian", "UTF_8"));
    return stemmer.get();
}

bool hasCyrillic(std::string_view word) {
    for (char c : word)
        if (c == '\xD0' || c == '\xD1')
            return true;
    return false;
}

} // namespace

std::string stemOf(std::string_view word) {
    sb_stemmer* stemmer = russian();
    if (!stemmer || !hasCyrillic(word))
        return std::string(word);
    const sb_symbol* stem = sb_stemmer_stem(
        stemmer, reinterpret_cast<const sb_symbol*>(word.data()), static_cast<int>(word.size()));
    if (!stem)
        return std::string(word);
    return {reinterpret_cast<const char*>(stem),
            static_cast<std::size_t>(sb_stemmer_length(stemmer))};
}

} // namespace tty
