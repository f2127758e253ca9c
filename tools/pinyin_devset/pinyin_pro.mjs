// SPDX-License-Identifier: MIT
// The readings pinyin-pro gives each line of standard input: one line of syllables per line,
// one syllable per Chinese character, base tones (一 yī, 不 bù) as momiao-info gives them
// without --sandhi. Usage: node pinyin_pro.mjs PATH_OF_PINYIN_PRO_INDEX_MJS < lines
import { readFileSync } from "node:fs";
import { pathToFileURL } from "node:url";

const { pinyin } = await import(pathToFileURL(process.argv[2]).href);
const lines = readFileSync(0, "utf8").split("\n");
if (lines.at(-1) === "") lines.pop();
for (const line of lines) {
    const syllables = pinyin(line, { type: "array", toneSandhi: false, nonZh: "removed" });
    console.log(syllables.join(" "));
}
