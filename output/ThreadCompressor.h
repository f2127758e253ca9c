// SPDX-License-Identifier: MIT
#pragma once

#include <libdeflate.h>
#include <memory>

// This thread's libdeflate compressor at `Level`: a compressor is not shared
// between threads, and making one for every picture or page would cost more
// than compressing a small one.
template <int Level> libdeflate_compressor* threadCompressor() {
    struct Deleter {
        void operator()(libdeflate_compressor* compressor) const {
            libdeflate_free_compressor(compressor);
        }
    };
    thread_local std::unique_ptr<libdeflate_compressor, Deleter> compressor(
        libdeflate_alloc_compressor(Level));
    return compressor.get();
}
