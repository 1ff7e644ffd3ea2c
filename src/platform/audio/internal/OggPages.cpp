/*
 * Splits a file in memory into Ogg pages and picks those of one logical stream, recognised by how
 * its first page begins. The pages point into the caller's bytes, which must outlive them. The
 * whole file is checked first, so damage in another stream fails it too.
 */
#include "platform/audio/internal/OggPages.h"

#include <algorithm>
#include <stdexcept>

namespace Corvantis {

namespace {

std::vector<ogg_page> SplitIntoPages(std::string_view bytes) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    const auto size = static_cast<long>(bytes.size());
    std::ranges::copy(bytes, ogg_sync_buffer(&sync, size));
    ogg_sync_wrote(&sync, size);

    std::vector<ogg_page> pages;
    // The library only reads through these pointers.
    auto* const start = reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.data()));
    long offset = 0;
    // A result of zero or below means no whole page starts here, and offset stays at the first
    // byte not covered.
    for (ogg_page page; offset < size && ogg_sync_pageseek(&sync, &page) > 0;
         offset += page.header_len + page.body_len) {
        // Rebuilt on the file's bytes, because the library's own pointers lead into a buffer that
        // ogg_sync_clear frees.
        pages.push_back({start + offset, page.header_len, start + offset + page.header_len, page.body_len});
    }
    ogg_sync_clear(&sync);

    if (pages.empty()) throw std::runtime_error("not an Ogg file");
    // The end flag also catches a file cut exactly between two pages.
    if (offset != size || !ogg_page_eos(&pages.back())) throw std::runtime_error("the file is damaged or cut short");
    return pages;
}

}

std::vector<ogg_page> FindOggStream(std::string_view bytes, std::string_view signature) {
    std::vector<ogg_page> stream;
    for (const ogg_page& page : SplitIntoPages(bytes)) {
        const std::string_view body(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
        // Once the first page is found, its serial number decides; without one the result is
        // empty.
        const bool belongs = stream.empty() ? ogg_page_bos(&page) && body.starts_with(signature)
                                            : ogg_page_serialno(&page) == ogg_page_serialno(&stream.front());
        if (belongs) stream.push_back(page);
    }
    return stream;
}

}
