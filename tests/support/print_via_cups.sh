#!/bin/bash
# SPDX-License-Identifier: MIT
# Prints the default Chinese copybook through a real print queue: a private
# CUPS server (its own configuration, spool and socket in a temporary
# folder) with a cups-pdf queue, and checks that a 7-page PDF titled
# "语文汉字字帖" arrives. Usage: print_via_cups.sh <cups_print_copybook>
set -euo pipefail
program=$1
skip=77
backend=/usr/lib/cups/backend/cups-pdf

for tool in cupsd lpadmin lpstat pdfinfo pdfimages; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is not installed"
        exit $skip
    fi
done
if [[ ! -x $backend ]]; then
    echo "the cups-pdf backend is not installed"
    exit $skip
fi
if [[ $(id -u) -ne 0 ]]; then
    echo "cupsd and its cups-pdf backend run as root only"
    exit 1
fi

dir=$(mktemp -d)
queue=momiao_pdf_$$
queue_conf=/etc/cups/cups-pdf-$queue.conf
server_pid=
cleanup() {
    [[ -n $server_pid ]] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
    rm -f "$queue_conf"
    rm -rf "$dir"
}
trap cleanup EXIT

# Filters run as the unprivileged user lp: it must reach the spool.
chmod 755 "$dir"
mkdir -p "$dir/etc/ppd" "$dir/spool/tmp" "$dir/cache" "$dir/state" "$dir/log" "$dir/pdf" \
    "$dir/pdf-spool"
chmod 1777 "$dir/spool/tmp" "$dir/pdf-spool"
chmod 777 "$dir/pdf"
socket=$dir/cups.sock

cat >"$dir/etc/cupsd.conf" <<CONF
Listen $socket
LogLevel warn
WebInterface No
Browsing No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$dir/etc/cups-files.conf" <<CONF
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
SystemGroup root
CONF
# The queue's own settings, read by the backend from the system's folder
# only while this queue exists.
cat >"$queue_conf" <<CONF
Out $dir/pdf
AnonDirName $dir/pdf
Spool $dir/pdf-spool
Log $dir/log
Grp root
LogType 3
CONF
cp "$queue_conf" "$dir/etc/cups-pdf-$queue.conf"

cupsd -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" &
server_pid=$!
export CUPS_SERVER=$socket
for _ in $(seq 50); do
    lpstat -r >/dev/null 2>&1 && break
    sleep 0.1
done
if ! lpstat -r >/dev/null 2>&1; then
    echo "cupsd did not start:"
    cat "$dir/log/error_log" 2>/dev/null || true
    exit 1
fi

ppd=$(find /usr/share/ppd -name 'CUPS-PDF_opt.ppd*' -o -name 'CUPS-PDF*.ppd*' | head -n 1)
# The part of the device URI after "cups-pdf:/" names the backend's configuration.
lpadmin -p "$queue" -E -v "cups-pdf:/$queue" ${ppd:+-P "$ppd"}
lpadmin -d "$queue"

# Prints through the queue (all pages, or the range given) and waits for
# the PDF; its path is left in $pdf.
print_and_wait() {
    rm -f "$dir"/pdf/*.pdf
    mkdir -p "$dir/program-tmp"
    TMPDIR=$dir/program-tmp QT_QPA_PLATFORM=offscreen "$program" "$queue" "$@"
    # The job is done once the queue is empty and the PDF is complete.
    pdf=
    for _ in $(seq 600); do
        pdf=$(find "$dir/pdf" -name '*.pdf' | head -n 1)
        if [[ -n $pdf ]] && [[ -z $(lpstat -o "$queue" 2>/dev/null) ]]; then
            break
        fi
        sleep 0.1
    done
    if [[ -z $pdf ]]; then
        echo "no PDF arrived; the queue and the server's log:"
        lpstat -l -o "$queue" || true
        cat "$dir/log/error_log" 2>/dev/null || true
        cat "$dir/log/cups-pdf"* 2>/dev/null || true
        exit 1
    fi
}

print_and_wait
info=$(pdfinfo "$pdf")
echo "$(basename "$pdf"):"
echo "$info"
grep -Eq '^Pages: +7$' <<<"$info" || { echo "the PDF does not have 7 pages"; exit 1; }
# The job carries the title; cups-pdf copies its UTF-8 bytes into the
# PDF's /Title as they are, so they are read back as bytes.
grep -q ' 语文汉字字帖 ' "$dir/log/page_log" || { echo "the job is not titled 语文汉字字帖"; exit 1; }
title=$(python3 - "$pdf" <<'PY'
import re, sys
data = open(sys.argv[1], "rb").read()
match = re.search(rb"/Title\s*\(((?:\\.|[^\\)])*)\)", data, re.S)
raw, out, i = match.group(1) if match else b"", bytearray(), 0
while i < len(raw):
    if raw[i] == 0x5C:  # a backslash escape
        octal = re.match(rb"[0-7]{1,3}", raw[i + 1:i + 4])
        if octal:
            out.append(int(octal.group(0), 8) & 0xFF)
            i += 1 + len(octal.group(0))
            continue
        out += {b"n": b"\n", b"r": b"\r", b"t": b"\t"}.get(raw[i + 1:i + 2], raw[i + 1:i + 2])
        i += 2
        continue
    out.append(raw[i])
    i += 1
print(bytes(out).decode("utf-8", "replace"))
PY
)
echo "PDF title: $title"
# The PostScript comment it came through keeps the title in parentheses.
title=${title#(}
title=${title%)}
[[ $title == 语文汉字字帖 ]] || { echo "the PDF is not titled 语文汉字字帖"; exit 1; }
echo "7 pages titled 语文汉字字帖 arrived through the print queue"

# The print dialog's page range: pages 2 to 3 alone, drawn as paths.
print_and_wait 2 3
info=$(pdfinfo "$pdf")
grep -Eq '^Pages: +2$' <<<"$info" || { echo "pages 2 to 3 did not give 2 pages:"; echo "$info"; exit 1; }
images=$(pdfimages -list "$pdf" | tail -n +3)
[[ -z $images ]] || { echo "the printed pages hold pictures:"; echo "$images"; exit 1; }
echo "pages 2 to 3 arrived as 2 pages without pictures"
