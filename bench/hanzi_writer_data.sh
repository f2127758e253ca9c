# SPDX-License-Identifier: MIT
# Sourced by the scripter pipelines: fetch_hanzi_writer_data FOLDER unpacks
# hanzi-writer-data 2.0.1 (fetched with `npm pack`) into FOLDER/package.
fetch_hanzi_writer_data() {
    (
        cd "$1"
        npm pack --loglevel=error hanzi-writer-data@2.0.1 >/dev/null
        # the tarball the stroke assets were built from (tools/stroke_assets/source.py)
        echo "72baf3d82b114e60d6e40ea05f24d2262a05cd39d544e2f322ba2fceb7beff15  hanzi-writer-data-2.0.1.tgz" |
            sha256sum --check --quiet
        tar xzf hanzi-writer-data-2.0.1.tgz
    )
}
