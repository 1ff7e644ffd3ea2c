#include "platform/audio/internal/OggPages.h"

#include <algorithm>
#include <stdexcept>

namespace Corvantis {

std::vector<ogg_page> SplitOggPages(std::string_view bytes) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    const auto size = static_cast<long>(bytes.size());
    std::ranges::copy(bytes, ogg_sync_buffer(&sync, size));
    ogg_sync_wrote(&sync, size);

    std::vector<ogg_page> pages;
    // The library only reads through these pointers.
    auto* const start = reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.data()));
    long offset = 0;
    for (ogg_page page; offset < size && ogg_sync_pageseek(&sync, &page) > 0;
         offset += page.header_len + page.body_len) {
        pages.push_back({start + offset, page.header_len, start + offset + page.header_len, page.body_len});
    }
    ogg_sync_clear(&sync);

    if (pages.empty()) throw std::runtime_error("not an Ogg file");
    if (offset != size || !ogg_page_eos(&pages.back())) throw std::runtime_error("the file is damaged or cut short");
    return pages;
}

}
