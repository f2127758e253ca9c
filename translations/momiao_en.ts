<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>&lt;p style=&quot;text-indent:22px; margin:0 0 6px 0&quot;&gt;墨苗汉字笔顺学习软件收录了国家标准《信息交换用汉字编码字符集 基本集》（GB 2312-1980）中的全部 %1 个汉字，以及《通用规范汉字表》中另外 %2 个字，共 %3 个，适合学龄前儿童和小学生学习汉字的笔画顺序，也可以用来认读拼音字母。&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;text-indent:22px; margin:0 0 6px 0&quot;&gt;Momiao teaches the stroke order of Chinese characters: all %1 characters of GB 2312-1980 and %2 more of the Table of General Standard Chinese Characters, %3 in all. It suits young children, primary-school pupils and every learner of Chinese, and helps with reading pinyin.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;text-indent:22px; margin:0&quot;&gt;孩子可以在家长的陪伴下在家学习；老师可以把笔顺图保存下来制作课件和教学材料，也可以在多媒体教室里全屏演示；出版社可以导出 300 dpi 或 600 dpi 的笔顺图片，直接用于印刷。&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;text-indent:22px; margin:0&quot;&gt;Children learn at home with a parent; teachers save stroke-order pictures for class material or show them full screen in the classroom; publishers export them at 300 or 600 dpi for print.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;致谢与许可&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot;&gt;Credits and licences&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;返回&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot;&gt;Back&lt;/a&gt;</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>:/about/credits.html</source>
        <extracomment>The credits page: the English one is &quot;:/about/credits_en.html&quot;.</extracomment>
        <translation>:/about/credits_en.html</translation>
    </message>
</context>
<context>
    <name>AnimationClip</name>
    <message>
        <source>动画太小</source>
        <translation>The animation is too small</translation>
    </message>
</context>
<context>
    <name>AnimationControls</name>
    <message>
        <source>动画速度</source>
        <translation>Animation speed</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>重播</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>显示轮廓</source>
        <translation>Show outline</translation>
    </message>
    <message>
        <source>动画下面淡淡地显示整个汉字</source>
        <translation>Show the whole character faintly under the animation</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Resume</translation>
    </message>
</context>
<context>
    <name>AnimationExportButton</name>
    <message>
        <source>导出动画</source>
        <translation>Export animation</translation>
    </message>
    <message>
        <source>把当前汉字的动画演示或逐笔显示保存为动画文件（GIF、APNG、SVG），可放进课件和网页；箭头里选择大小和循环播放</source>
        <translation>Save the current character&apos;s Animation or Stroke by stroke as an animated file (GIF, APNG, SVG) for slides and web pages; choose the size and looping under the arrow</translation>
    </message>
    <message>
        <source>大小（像素）</source>
        <translation>Size (pixels)</translation>
    </message>
    <message>
        <source>循环播放</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>用笔顺图的颜色和标注</source>
        <translation>Use the sheet&apos;s colours and marks</translation>
    </message>
    <message>
        <source>动画演示按笔顺图的颜色、描红和学习标注导出，而不是屏幕上动画的蓝色和绿格</source>
        <translation>Export the Animation in the stroke-order sheet&apos;s colours, tracing and learning aids instead of the screen animation&apos;s blue and green grid</translation>
    </message>
</context>
<context>
    <name>AssetError</name>
    <message>
        <source>字体“%1”无法载入</source>
        <translation>The font “%1” cannot be loaded</translation>
    </message>
    <message>
        <source>字符表 %1 有 %2 个字，应为 %3 个</source>
        <translation>The character list %1 holds %2 characters instead of %3</translation>
    </message>
    <message>
        <source>字符表 kttgh</source>
        <translation>the character list kttgh</translation>
    </message>
    <message>
        <source>笔顺方向表 dhtgh</source>
        <translation>the stroke direction table dhtgh</translation>
    </message>
    <message>
        <source>笔顺方向表 dh6763、dhtgh 与字符表 %1、kttgh 的字不一致</source>
        <translation>The stroke direction tables dh6763 and dhtgh do not hold the characters of the lists %1 and kttgh</translation>
    </message>
    <message>
        <source>字体资源 %1 无法载入</source>
        <translation>The font resource %1 cannot be loaded</translation>
    </message>
    <message>
        <source>字体资源 %1 的字体名是“%2”，应为“%3”</source>
        <translation>The font resource %1 is named “%2” instead of “%3”</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>拼音表 readings</source>
        <translation>the reading table readings</translation>
    </message>
    <message>
        <source>部首笔画表 radicals</source>
        <translation>the radical table radicals</translation>
    </message>
    <message>
        <source>笔画名称表 strokenames</source>
        <translation>the stroke name table strokenames</translation>
    </message>
    <message>
        <source>最后一行没有结束</source>
        <translation>the last line does not end</translation>
    </message>
    <message>
        <source>第 %1 行格式错误</source>
        <translation>line %1 is malformed</translation>
    </message>
    <message>
        <source>笔画序号“%1”不对</source>
        <translation>the stroke numbers “%1” are wrong</translation>
    </message>
    <message>
        <source>笔画中线表 medians</source>
        <translation>the centre line table medians</translation>
    </message>
    <message>
        <source>在第 %1 字节处截断</source>
        <translation>cut off at byte %1</translation>
    </message>
    <message>
        <source>末尾多出 %1 字节</source>
        <translation>%1 bytes too many at the end</translation>
    </message>
    <message>
        <source>不是一行</source>
        <translation>not one line</translation>
    </message>
    <message>
        <source>有非汉字 U+%1</source>
        <translation>holds U+%1, which is not a Chinese character</translation>
    </message>
    <message>
        <source>一级字表 learnorder</source>
        <translation>the level 1 character list learnorder</translation>
    </message>
    <message>
        <source>%1：系统缺少 GBK 解码器</source>
        <translation>%1: the system has no GBK decoder</translation>
    </message>
    <message>
        <source>%1：GBK 解码失败</source>
        <translation>%1: GBK decoding failed</translation>
    </message>
    <message>
        <source>未知的资源“%1”</source>
        <translation>Unknown resource “%1”</translation>
    </message>
    <message>
        <source>缺少资源“%1”（%2）</source>
        <translation>The resource “%1” is missing (%2)</translation>
    </message>
    <message>
        <source>笔顺方向表 dh6763</source>
        <translation>the stroke direction table dh6763</translation>
    </message>
    <message>
        <source>：第 %1 行%2</source>
        <translation>: line %1 %2</translation>
    </message>
    <message>
        <source>格式错误</source>
        <translation>is malformed</translation>
    </message>
    <message>
        <source>含有 1 到 4 以外的方向</source>
        <translation>holds directions other than 1 to 4</translation>
    </message>
    <message>
        <source>没有以 CR LF 结束</source>
        <translation>does not end in CR LF</translation>
    </message>
    <message>
        <source>的字不是 GB 2312 汉字</source>
        <translation>has a character outside GB 2312</translation>
    </message>
    <message>
        <source>：表是空的</source>
        <translation>: the table is empty</translation>
    </message>
    <message>
        <source>没有以 LF 结束</source>
        <translation>does not end in LF</translation>
    </message>
    <message>
        <source>的字不是一个汉字</source>
        <translation>has no single Chinese character</translation>
    </message>
    <message>
        <source>字符表 kt6763</source>
        <translation>the character list kt6763</translation>
    </message>
    <message>
        <source>：长度 %1 不是完整的双字节编码</source>
        <translation>: its length %1 is not a whole number of two-byte codes</translation>
    </message>
    <message>
        <source>：第 %1 字节处的编码 %2%3 不是 GB 2312 汉字</source>
        <translation>: the code %2%3 at byte %1 is not a GB 2312 character</translation>
    </message>
    <message>
        <source>：“%1”重复或顺序错误</source>
        <translation>: “%1” is repeated or out of order</translation>
    </message>
    <message>
        <source>：不是有效的 UTF-8</source>
        <translation>: not valid UTF-8</translation>
    </message>
    <message>
        <source>：第 %1 个字不是汉字</source>
        <translation>: character %1 is not a Chinese character</translation>
    </message>
    <message>
        <source>：最后一行没有结束</source>
        <translation>: the last line does not end</translation>
    </message>
    <message>
        <source>：第 %1 行格式错误</source>
        <translation>: line %1 is malformed</translation>
    </message>
    <message>
        <source>词语拼音表 pywords</source>
        <translation>the word pinyin table pywords</translation>
    </message>
    <message>
        <source>古诗文读音表 pyclassical</source>
        <translation>the classical reading table pyclassical</translation>
    </message>
</context>
<context>
    <name>BatchExportDialog</name>
    <message>
        <source>批量导出汉字笔顺</source>
        <translation>Export Stroke Order in Bulk</translation>
    </message>
    <message>
        <source>自定义汉字</source>
        <translation>These characters</translation>
    </message>
    <message>
        <source>全部汉字（6763个）</source>
        <translation>All characters (6763)</translation>
    </message>
    <message>
        <source>保存目录：</source>
        <translation>Save to:</translation>
    </message>
    <message>
        <source>请点“浏览”选择保存目录</source>
        <translation>Click “Browse” to choose the folder</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>图片文件名</source>
        <translation>File names</translation>
    </message>
    <message>
        <source>以字本身命名</source>
        <translation>The character itself</translation>
    </message>
    <message>
        <source>以字的Unicode码命名</source>
        <translation>Its Unicode code</translation>
    </message>
    <message>
        <source>请先在软件主界面上设置好参数再导出哦！</source>
        <translation>Choose the look in the main window first, then export.</translation>
    </message>
    <message>
        <source>文件类型：</source>
        <translation>File type:</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>GIF动画</source>
        <translation>GIF animation</translation>
    </message>
    <message>
        <source>APNG动画</source>
        <translation>APNG animation</translation>
    </message>
    <message>
        <source>SVG动画</source>
        <translation>SVG animation</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>请选择保存目录！</source>
        <translation>Please choose a folder to save to.</translation>
    </message>
    <message>
        <source>导出完毕！</source>
        <translation>Export finished.</translation>
    </message>
    <message numerus="yes">
        <source>
已导出%n张图片，导出已停止。</source>
        <translation>
            <numerusform>
%n picture was exported; the export has stopped.</numerusform>
            <numerusform>
%n pictures were exported; the export has stopped.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CharacterFacts</name>
    <message numerus="yes">
        <source>%n画</source>
        <translation>
            <numerusform>%n stroke</numerusform>
            <numerusform>%n strokes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChineseCopybookTab</name>
    <message>
        <source>汉字字帖</source>
        <translation>Chinese copybook</translation>
    </message>
    <message>
        <source>请输入汉字：</source>
        <translation>Enter characters:</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>字颜色：</source>
        <translation>Ink:</translation>
    </message>
    <message>
        <source>首字字范颜色</source>
        <translation>Colour of the model character that starts each row</translation>
    </message>
    <message>
        <source>描红色：</source>
        <translation>Trace ink:</translation>
    </message>
    <message>
        <source>描红汉字的颜色</source>
        <translation>Colour of the characters to trace</translation>
    </message>
    <message>
        <source>每个字：</source>
        <translation>Per char:</translation>
    </message>
    <message>
        <source>描红：</source>
        <translation>Tracing:</translation>
    </message>
    <message>
        <source>首字范</source>
        <translation>Model copy</translation>
    </message>
    <message>
        <source>显示页码</source>
        <translation>Page numbers</translation>
    </message>
    <message>
        <source>拼音格</source>
        <translation>Pinyin grid (拼音格)</translation>
    </message>
    <message>
        <source>一、不变调</source>
        <translation>一/不 tone change</translation>
    </message>
    <message>
        <source>古诗文读音</source>
        <translation>Classical readings</translation>
    </message>
    <message>
        <source>拼音用古诗文的读音（为 wéi、还 huán）；不选时按文本自动判断</source>
        <translation>Pinyin in the classical readings (为 wéi, 还 huán); unticked: as the text reads</translation>
    </message>
    <message>
        <source>笔顺</source>
        <translation>Stroke order (笔顺)</translation>
    </message>
    <message>
        <source>笔画名称</source>
        <translation>Stroke names</translation>
    </message>
    <message>
        <source>在笔顺的每一小格下面写上新写的笔画的名称</source>
        <translation>Write each new stroke&apos;s name under its small cell in the stroke-order line</translation>
    </message>
    <message>
        <source>版面类型</source>
        <translation>Page layout</translation>
    </message>
    <message>
        <source>A4整版</source>
        <translation>Full A4</translation>
    </message>
    <message>
        <source>A4两版</source>
        <translation>2 per A4</translation>
    </message>
    <message>
        <source>A4三版</source>
        <translation>3 per A4</translation>
    </message>
    <message>
        <source>排版</source>
        <translation>Sides</translation>
    </message>
    <message>
        <source>单面</source>
        <translation>One-sided</translation>
    </message>
    <message>
        <source>双面</source>
        <translation>Two-sided</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>把全部页面保存为图片</source>
        <translation>Save all pages as pictures</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>导出PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>把全部页面保存为一个PDF文件</source>
        <translation>Save all pages in one PDF file</translation>
    </message>
    <message>
        <source>第</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>页</source>
        <translation> </translation>
    </message>
    <message>
        <source>打开…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>从文本文件读入词语表</source>
        <translation>Read a word list from a text file</translation>
    </message>
    <message>
        <source>另存为…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>把输入的文字保存为文本文件</source>
        <translation>Save the text you typed as a text file</translation>
    </message>
    <message>
        <source>内容：</source>
        <translation>Content:</translation>
    </message>
    <message>
        <source>单字</source>
        <translation>Characters</translation>
    </message>
    <message>
        <source>词语</source>
        <translation>Words</translation>
    </message>
    <message>
        <source>看拼音写词语</source>
        <translation>Pinyin to words</translation>
    </message>
    <message>
        <source>看词语写拼音</source>
        <translation>Words to pinyin</translation>
    </message>
    <message>
        <source>字块不跨页</source>
        <translation>Keep together</translation>
    </message>
    <message>
        <source>答案页</source>
        <translation>Answer page</translation>
    </message>
    <message>
        <source>答案红色</source>
        <translation>Red answers</translation>
    </message>
    <message>
        <source>一个字的几行在页末放不下时，整块移到下一页</source>
        <translation>When a character&apos;s rows do not fit at the foot of a page, they all move to the next page</translation>
    </message>
    <message>
        <source>字块不跨页只用于“单字”：词语和听写纸的字块总是不跨页</source>
        <translation>“Keep together” is for “Characters” only: words and worksheets are always kept together</translation>
    </message>
    <message>
        <source>每张听写纸后加一页答案</source>
        <translation>Add an answer page after each worksheet</translation>
    </message>
    <message>
        <source>答案页只用于“看拼音写词语”和“看词语写拼音”，请先在“内容”中选择</source>
        <translation>“Answer page” is for “Pinyin to words” and “Words to pinyin” only: choose one under “Content” first</translation>
    </message>
    <message>
        <source>答案页上填出的答案用红色，不用字颜色</source>
        <translation>Fill in the answers on the answer pages in red, not in the ink colour</translation>
    </message>
    <message>
        <source>答案红色只用于答案页：请先选择听写纸和“答案页”</source>
        <translation>“Red answers” is for answer pages only: choose a worksheet and “Answer page” first</translation>
    </message>
    <message>
        <source>共：%1 页A4纸</source>
        <translation>A4 pages: %1</translation>
    </message>
    <message>
        <source>打开词语表</source>
        <translation>Open Word List</translation>
    </message>
    <message>
        <source>文本文件(*.txt);;所有文件(*)</source>
        <translation>Text files (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>词语表太长，只读入了前 %1 个字符。</source>
        <translation>The word list is too long: only its first %1 characters were read.</translation>
    </message>
    <message>
        <source>词语表.txt</source>
        <translation>word list.txt</translation>
    </message>
    <message>
        <source>保存词语表</source>
        <translation>Save Word List</translation>
    </message>
    <message>
        <source>文本文件(*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
</context>
<context>
    <name>ChooseFolder</name>
    <message>
        <source>选择文件夹</source>
        <translation>Choose Folder</translation>
    </message>
</context>
<context>
    <name>CopybookOutput</name>
    <message>
        <source>保存完毕！</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <source>正在打印</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>导出PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>PDF文件(*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>正在保存字帖</source>
        <translation>Saving the copybook</translation>
    </message>
    <message>
        <source>正在导出PDF</source>
        <translation>Exporting the PDF</translation>
    </message>
</context>
<context>
    <name>CopybookPageFiles</name>
    <message>
        <source>内存不足，无法生成页面图片</source>
        <translation>Not enough memory to make the page picture</translation>
    </message>
    <message>
        <source>字帖页面保存失败！
%1
%2</source>
        <translation>The copybook page could not be saved.
%1
%2</translation>
    </message>
    <message>
        <source>所选文件夹中已有 %1 个字帖页面图片（%2）。</source>
        <translation>The chosen folder already holds %1 copybook page pictures (%2).</translation>
    </message>
    <message>
        <source>
保存会覆盖其中 %1 个。</source>
        <translation>
Saving replaces %1 of them.</translation>
    </message>
    <message>
        <source>
另外 %1 个（%2）属于更长的旧字帖，保存后将删除，以免两本字帖混在一起。</source>
        <translation>
The other %1 (%2) belong to a longer earlier copybook and will be deleted, so that the two copybooks do not mix.</translation>
    </message>
    <message>
        <source>
要继续吗？</source>
        <translation>
Do you want to go on?</translation>
    </message>
    <message>
        <source>旧的字帖页面删除失败！
%1
%2</source>
        <translation>An earlier copybook page could not be deleted.
%1
%2</translation>
    </message>
</context>
<context>
    <name>CopybookPdf</name>
    <message>
        <source>PDF文件保存失败！
%1
%2</source>
        <translation>The PDF file could not be saved.
%1
%2</translation>
    </message>
    <message>
        <source>PDF写入失败</source>
        <translation>The PDF could not be written</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>Cancelled</translation>
    </message>
</context>
<context>
    <name>CopybookPrintRun</name>
    <message numerus="yes">
        <source>打印完毕！共送出 %n 页。</source>
        <translation>
            <numerusform>Printing finished: %n page sent.</numerusform>
            <numerusform>Printing finished: %n pages sent.</numerusform>
        </translation>
    </message>
    <message>
        <source>所选的页不在字帖中，没有可打印的页。</source>
        <translation>The chosen pages are not in the copybook; there is nothing to print.</translation>
    </message>
    <message>
        <source>打印失败！
无法开始打印</source>
        <translation>Printing failed.
The printing could not start.</translation>
    </message>
    <message>
        <source>打印失败！
无法开始新的一页</source>
        <translation>Printing failed.
A new page could not be started.</translation>
    </message>
    <message>
        <source>打印失败！</source>
        <translation>Printing failed.</translation>
    </message>
</context>
<context>
    <name>CopybookProgressDialog</name>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1……已完成 %2 / %3 页</source>
        <translation>%1… %2 of %3 pages done</translation>
    </message>
</context>
<context>
    <name>FullScreenWindow</name>
    <message>
        <source>全屏模式</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>请输入汉字：</source>
        <translation>Enter characters:</translation>
    </message>
    <message>
        <source>查笔顺</source>
        <translation>Look up</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>查询笔顺</source>
        <translation>Stroke order</translation>
    </message>
    <message>
        <source>动画演示</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>逐笔显示</source>
        <translation>Stroke by stroke</translation>
    </message>
    <message>
        <source>显示笔画序号</source>
        <translation>Stroke numbers</translation>
    </message>
    <message>
        <source>上一个</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>退出全屏（ESC）</source>
        <translation>Leave full screen (Esc)</translation>
    </message>
    <message>
        <source>练习书写</source>
        <translation>Practise writing</translation>
    </message>
</context>
<context>
    <name>InterfaceLanguage</name>
    <message>
        <source>--lang needs a value: zh or en</source>
        <translation>--lang needs a value: zh or en</translation>
    </message>
    <message>
        <source>--lang is zh or en, not &quot;%1&quot;</source>
        <translation>--lang is zh or en, not &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>LetterCopybookTab</name>
    <message>
        <source>字母/数字字帖</source>
        <translation>Letter/digit copybook</translation>
    </message>
    <message>
        <source>请输入字母或数字：</source>
        <translation>Letters/digits:</translation>
    </message>
    <message>
        <source>字帖类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>英文字母</source>
        <translation>Letters</translation>
    </message>
    <message>
        <source>数字</source>
        <translation>Digits</translation>
    </message>
    <message>
        <source>字颜色：</source>
        <translation>Ink:</translation>
    </message>
    <message>
        <source>首字字范的颜色</source>
        <translation>Colour of the model copy that starts each row</translation>
    </message>
    <message>
        <source>描红色：</source>
        <translation>Trace ink:</translation>
    </message>
    <message>
        <source>描红文字的颜色</source>
        <translation>Colour of the copies to trace</translation>
    </message>
    <message>
        <source>线颜色：</source>
        <translation>Lines:</translation>
    </message>
    <message>
        <source>每个字：</source>
        <translation>Per char:</translation>
    </message>
    <message>
        <source>描红：</source>
        <translation>Tracing:</translation>
    </message>
    <message>
        <source>首字范</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>显示页码</source>
        <translation>Page no.</translation>
    </message>
    <message>
        <source>第</source>
        <translation>p.</translation>
    </message>
    <message>
        <source>页</source>
        <translation> </translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>把全部页面保存为图片</source>
        <translation>Save all pages as pictures</translation>
    </message>
    <message>
        <source>导出PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>把全部页面保存为一个PDF文件</source>
        <translation>Save all pages in one PDF file</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>“%1”不是有效的页码，请输入 1 以上的整数。</source>
        <translation>“%1” is not a valid page number. Please enter a whole number of 1 or more.</translation>
    </message>
    <message>
        <source>共：%1 页</source>
        <translation>Pages: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>墨苗汉字笔顺学习软件 v1.0</source>
        <translation>Momiao Stroke Order v1.0</translation>
    </message>
</context>
<context>
    <name>PictureFormat</name>
    <message>
        <source>内存不足，无法生成PNG图片</source>
        <translation>Not enough memory to make the PNG picture</translation>
    </message>
    <message>
        <source>没有%1图片的编码器</source>
        <translation>No encoder for %1 pictures</translation>
    </message>
</context>
<context>
    <name>PinyinChart</name>
    <message>
        <source>声母</source>
        <translation>Initials</translation>
    </message>
    <message>
        <source>韵母</source>
        <translation>Finals</translation>
    </message>
    <message>
        <source>整体认读</source>
        <translation>Whole
syllables</translation>
    </message>
</context>
<context>
    <name>PinyinChartTab</name>
    <message>
        <source>拼音字母</source>
        <translation>Pinyin</translation>
    </message>
</context>
<context>
    <name>PracticeCanvas</name>
    <message>
        <source>隐藏轮廓</source>
        <translation>Hide outline</translation>
    </message>
    <message>
        <source>不显示浅色的字形，难度更大</source>
        <translation>Hide the pale character: harder</translation>
    </message>
    <message>
        <source>重新开始</source>
        <translation>Start again</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>写对了！</source>
        <translation>Well done!</translation>
    </message>
    <message>
        <source>每笔详情</source>
        <translation>Each stroke</translation>
    </message>
    <message>
        <source>再写一遍</source>
        <translation>Write it again</translation>
    </message>
    <message>
        <source>下一个字</source>
        <translation>Next character</translation>
    </message>
    <message>
        <source>宽松</source>
        <translation>Lenient</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>宽松：判得宽一些，适合刚学写字的小朋友</source>
        <translation>Lenient: accepts looser strokes, for children just starting to write</translation>
    </message>
    <message>
        <source>请先输入汉字！</source>
        <translation>Enter a character first.</translation>
    </message>
    <message>
        <source>看提示，照着写这一笔</source>
        <translation>Follow the hint and write this stroke</translation>
    </message>
    <message>
        <source>这一笔不对，再写一次</source>
        <translation>Not quite: write this stroke again</translation>
    </message>
    <message>
        <source>写“%1”：第 %2 笔，共 %3 笔</source>
        <translation>Write “%1”: stroke %2 of %3</translation>
    </message>
    <message>
        <source>一笔也没写错</source>
        <translation>Not a single mistake</translation>
    </message>
    <message numerus="yes">
        <source>写错了 %n 次</source>
        <translation>
            <numerusform>%n mistake</numerusform>
            <numerusform>%n mistakes</numerusform>
        </translation>
    </message>
    <message>
        <source>第%1笔错%2次</source>
        <translation>stroke %1: %2 wrong</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>PracticeSession</name>
    <message>
        <source>先写第%1笔</source>
        <translation>Write stroke %1 first</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>程序资源损坏，无法启动：
%1</source>
        <translation>The program&apos;s resources are damaged; it cannot start:
%1</translation>
    </message>
    <message>
        <source>墨苗汉字笔顺学习软件</source>
        <translation>Momiao Stroke Order</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>提示信息</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Folder</translation>
    </message>
</context>
<context>
    <name>RadioGroup</name>
    <message>
        <source>%1：</source>
        <translation>%1:</translation>
    </message>
</context>
<context>
    <name>ReadingText</name>
    <message>
        <source>读音只能写在一层括号里</source>
        <translation>A reading goes in one pair of brackets only</translation>
    </message>
    <message>
        <source>括号没有闭合</source>
        <translation>The bracket is not closed</translation>
    </message>
    <message>
        <source>一个字只能注一个读音</source>
        <translation>A character takes one reading only</translation>
    </message>
    <message>
        <source>%1 不是一个拼音音节（声调写作 1 到 4 或 5，或标在元音上）</source>
        <translation>%1 is not a pinyin syllable (write the tone as 1 to 4 or 5, or mark it on the vowel)</translation>
    </message>
    <message>
        <source>%1 不是“%2”的读音（%3）</source>
        <translation>%1 is not a reading of “%2” (%3)</translation>
    </message>
</context>
<context>
    <name>SaveAnimationCommand</name>
    <message>
        <source>GIF 动画(*.gif);;APNG 动画(*.png);;SVG 动画(*.svg)</source>
        <translation>GIF animation (*.gif);;APNG animation (*.png);;SVG animation (*.svg)</translation>
    </message>
    <message>
        <source>动画已保存！</source>
        <translation>Animation saved.</translation>
    </message>
    <message>
        <source>导出动画</source>
        <translation>Export Animation</translation>
    </message>
</context>
<context>
    <name>SavePictureCommand</name>
    <message>
        <source>图片已保存！</source>
        <translation>Picture saved.</translation>
    </message>
    <message>
        <source>该文件名已存在，你确定要覆盖吗？</source>
        <translation>A file of this name exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>保存为图片</source>
        <translation>Save as Picture</translation>
    </message>
    <message>
        <source>图片(*.bmp *.jpg *.png)</source>
        <translation>Pictures (*.bmp *.jpg *.png)</translation>
    </message>
</context>
<context>
    <name>SheetLayout</name>
    <message>
        <source>图像太大，无法显示！请减小字号或每行个数。</source>
        <translation>The picture is too large to show. Please make the size or the cells per row smaller.</translation>
    </message>
</context>
<context>
    <name>SheetSettings</name>
    <message>
        <source>请输入大于0的字号！</source>
        <translation>Please enter a size greater than 0.</translation>
    </message>
    <message>
        <source>请输入大于0的每行个数！</source>
        <translation>Please enter a number of cells per row greater than 0.</translation>
    </message>
</context>
<context>
    <name>StrokeAnimationFile</name>
    <message>
        <source>动画无法编码</source>
        <translation>The animation could not be encoded</translation>
    </message>
    <message>
        <source>动画保存失败！
%1
%2</source>
        <translation>The animation could not be saved.
%1
%2</translation>
    </message>
</context>
<context>
    <name>StrokeGlyph</name>
    <message>
        <source>暂时不能读取笔画数据！</source>
        <translation>The stroke data cannot be read at the moment.</translation>
    </message>
</context>
<context>
    <name>StrokeLookControls</name>
    <message>
        <source>拆分方式</source>
        <translation>Split mode</translation>
    </message>
    <message>
        <source>跟随式</source>
        <translation>Single stroke</translation>
    </message>
    <message>
        <source>笔画式</source>
        <translation>Build-up</translation>
    </message>
    <message>
        <source>描红</source>
        <translation>Tracing</translation>
    </message>
    <message>
        <source>字颜色：</source>
        <translation>Ink:</translation>
    </message>
    <message>
        <source>汉字的主颜色</source>
        <translation>The character&apos;s main colour</translation>
    </message>
    <message>
        <source>描红色：</source>
        <translation>Trace ink:</translation>
    </message>
    <message>
        <source>描红时汉字的底色或汉字的轮廓颜色</source>
        <translation>Colour of the strokes still to trace in Tracing, and of the outline</translation>
    </message>
    <message>
        <source>显示汉字轮廓</source>
        <translation>Show outline</translation>
    </message>
    <message>
        <source>字号：</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>每行个数：</source>
        <translation>Per row:</translation>
    </message>
    <message>
        <source>字横间距：</source>
        <translation>H gap:</translation>
    </message>
    <message>
        <source>字竖间距：</source>
        <translation>V gap:</translation>
    </message>
    <message>
        <source>笔画序号</source>
        <translation>Stroke numbers</translation>
    </message>
    <message>
        <source>在每格的左上角写上笔画的序号</source>
        <translation>Write each stroke&apos;s number in the top-left corner of its cell</translation>
    </message>
    <message>
        <source>笔画名称</source>
        <translation>Stroke names</translation>
    </message>
    <message>
        <source>在每格下面写上这一格新写的笔画的名称</source>
        <translation>Write the name of each cell&apos;s new stroke under the cell</translation>
    </message>
    <message>
        <source>… · 15画</source>
        <translation>… · 15 strokes</translation>
    </message>
    <message>
        <source>突出新笔画</source>
        <translation>Highlight new</translation>
    </message>
    <message>
        <source>笔画式和描红时，每格新加的一笔用这个颜色显示</source>
        <translation>In Build-up and Tracing, each cell&apos;s new stroke is shown in this colour</translation>
    </message>
    <message>
        <source>部首着色</source>
        <translation>Colour radical</translation>
    </message>
    <message>
        <source>部首的笔画用这个颜色显示</source>
        <translation>The radical&apos;s strokes are shown in this colour</translation>
    </message>
</context>
<context>
    <name>StrokeOrderTab</name>
    <message>
        <source>请先输入汉字！</source>
        <translation>Enter a character first.</translation>
    </message>
    <message>
        <source>该汉字不在标准字库中！</source>
        <translation>This character is not in the standard character set.</translation>
    </message>
    <message>
        <source>学汉字笔顺</source>
        <translation>Learn stroke order</translation>
    </message>
    <message>
        <source>请输入汉字：</source>
        <translation>Enter characters:</translation>
    </message>
    <message>
        <source>查笔顺</source>
        <translation>Look up</translation>
    </message>
    <message>
        <source>查询汉字笔顺，输入完汉字后可按回车查询</source>
        <translation>Look up the stroke order; after typing you can also press Enter</translation>
    </message>
    <message>
        <source>上一个</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>查询类型</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>查询笔顺</source>
        <translation>Stroke order</translation>
    </message>
    <message>
        <source>动画演示</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>逐笔显示</source>
        <translation>Stroke by stroke</translation>
    </message>
    <message>
        <source>全屏模式</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>一般用于有投影仪的多媒体教学</source>
        <translation>For teaching in class with a projector</translation>
    </message>
    <message>
        <source>批量导出</source>
        <translation>Batch export</translation>
    </message>
    <message>
        <source>本功能可为开发Android或IOS以及第三方软件集成提供图片数据</source>
        <translation>Export pictures of many characters at once, e.g. for Android or iOS apps and other software</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>cháng / zhǎng · 15画</source>
        <translation>cháng / zhǎng · 15 strokes</translation>
    </message>
    <message>
        <source>保存为图片</source>
        <translation>Save as picture</translation>
    </message>
    <message>
        <source>练习书写</source>
        <translation>Practise writing</translation>
    </message>
    <message>
        <source>在田字格里一笔一笔地写，写错了会提示</source>
        <translation>Write it stroke by stroke in a Tian grid (田字格); a wrong stroke is pointed out</translation>
    </message>
    <message>
        <source>把笔顺保存为图片</source>
        <translation>Save the stroke order as a picture</translation>
    </message>
</context>
<context>
    <name>StrokePicture</name>
    <message>
        <source>图片太大，无法生成！请减小字号、每行个数或分辨率。</source>
        <translation>The picture is too large to make. Please make the size, the cells per row or the resolution smaller.</translation>
    </message>
    <message>
        <source>图片保存失败！
%1
%2</source>
        <translation>The picture could not be saved.
%1
%2</translation>
    </message>
</context>
<context>
    <name>StrokeQuery</name>
    <message>
        <source>这个汉字未被支持！</source>
        <translation>This character is not supported.</translation>
    </message>
</context>
<context>
    <name>TabBuilding</name>
    <message numerus="yes">
        <source>%n行</source>
        <translation>
            <numerusform>%n row</numerusform>
            <numerusform>%n rows</numerusform>
        </translation>
    </message>
    <message>
        <source>装饰边框</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>田字格</source>
        <translation>Tian grid (田字格)</translation>
    </message>
    <message>
        <source>米字格</source>
        <translation>Mi grid (米字格)</translation>
    </message>
    <message>
        <source>方格</source>
        <translation>Fang grid (方格)</translation>
    </message>
    <message>
        <source>回宫格</source>
        <translation>Hui grid (回宫格)</translation>
    </message>
    <message>
        <source>九宫格</source>
        <translation>Jiu grid (九宫格)</translation>
    </message>
    <message>
        <source>外实里虚</source>
        <translation>Solid/dashed</translation>
    </message>
    <message>
        <source>外实里实</source>
        <translation>All solid</translation>
    </message>
    <message>
        <source>外虚里虚</source>
        <translation>All dashed</translation>
    </message>
    <message>
        <source>框颜色：</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>图片类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>分辨率dpi</source>
        <translation>dpi</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>描红样式</source>
        <translation>Trace as</translation>
    </message>
    <message>
        <source>实心</source>
        <translation>Filled</translation>
    </message>
    <message>
        <source>空心</source>
        <translation>Outline</translation>
    </message>
</context>
<context>
    <name>TempPicFolder</name>
    <message>
        <source>它是一个链接</source>
        <translation>it is a link</translation>
    </message>
    <message>
        <source>它不是文件夹</source>
        <translation>it is not a folder</translation>
    </message>
    <message>
        <source>它属于另一个用户</source>
        <translation>it belongs to another user</translation>
    </message>
    <message>
        <source>其他用户也可以写入</source>
        <translation>other users can write to it</translation>
    </message>
    <message>
        <source>临时文件夹“%1”不存在</source>
        <translation>The temporary folder “%1” does not exist</translation>
    </message>
    <message>
        <source>不能使用文件夹“%1”：%2</source>
        <translation>The folder “%1” cannot be used: %2</translation>
    </message>
    <message>
        <source>无法创建临时页面文件夹：%1</source>
        <translation>The temporary page folder could not be made: %1</translation>
    </message>
    <message>
        <source>无法创建临时页面文件夹</source>
        <translation>The temporary page folder could not be made</translation>
    </message>
</context>
<context>
    <name>WholeFileWrite</name>
    <message>
        <source>“%1”是另一个用户的链接，放在别人也能改动的文件夹里，不能通过它写入</source>
        <translation>“%1” is another user&apos;s link in a folder that others can change; nothing is written through it</translation>
    </message>
    <message>
        <source>文件是只读的</source>
        <translation>The file is read-only</translation>
    </message>
</context>
<context>
    <name>WordListFile</name>
    <message>
        <source>“%1”太大（超过 1 MB），不像是词语表，没有打开。</source>
        <translation>“%1” is too large (over 1 MB) to be a word list; it was not opened.</translation>
    </message>
    <message>
        <source>“%1”不是文本文件（UTF-8 或 GB 18030 编码），没有打开。</source>
        <translation>“%1” is not a text file (UTF-8 or GB 18030); it was not opened.</translation>
    </message>
    <message>
        <source>无法打开“%1”：%2</source>
        <translation>“%1” cannot be opened: %2</translation>
    </message>
    <message>
        <source>无法读取“%1”：%2</source>
        <translation>“%1” cannot be read: %2</translation>
    </message>
    <message>
        <source>无法保存“%1”：%2</source>
        <translation>“%1” cannot be saved: %2</translation>
    </message>
</context>
<context>
    <name>momiao-copybook</name>
    <message>
        <source>Usage: momiao-copybook [options] [TEXT]
Makes the A4 pages of a copybook, exactly as the copybook tabs make them: one PDF,
or one picture per page named 1.jpg, 2.jpg, ... as the tabs&apos; &quot;保存&quot; writes them.

  --kind chinese|letters|digits
                          汉字字帖, 英文字母 or 数字 (default: chinese); TEXT
                          defaults to the tab&apos;s sample text
  --text-file FILE        TEXT read from FILE (- for standard input), in UTF-8
                          or GB 18030, for texts too long to be an argument

Output:
  --out FILE.pdf          all pages in one PDF file
  --out DIR               page pictures in this folder, made if missing
                          (default, or &quot;&quot;: the current folder)
  --force                 replace the page pictures of an earlier run in the
                          folder, and remove those numbered beyond the last page
  --type bmp|jpg|png      picture type, 图片类型 (default: jpg)
  --dpi 96|300|600        resolution, 分辨率dpi (default: 300)

Look (the tabs&apos; settings and defaults):
  --rows 1..15            每个字, rows per character (default: 3)
  --tracing-rows 0..15    描红, tracing rows per character (default: 1)
  --color COLOR           字颜色, model copy and page number (default: #000000)
  --trace-color COLOR     描红色 (default: #c0c0c0)
  --grid-color COLOR      grid and line colour (default: #808000)
  --no-model              without 首字范, the model copy
  --no-page-numbers       without 显示页码
  --hollow                tracing copies as outlines, 描红样式 空心
Chinese copybook only:
  --grid none|tian|mi|fang|hui|jiu
                          装饰边框: 无, 田字格, 米字格, 方格, 回宫格, 九宫格
                          (default: tian)
  --line-style solid-dashed|solid|dashed
                          外实里虚, 外实里实, 外虚里虚 (default: solid-dashed)
  --two-sided             双面: even pages numbered at the left
  --pinyin                拼音格, a pinyin band above every row
  --sandhi                一、不变调: 一 and 不 in their changed tones in the pinyin
  --classical, --modern   古诗文读音: the pinyin in classical readings (为 wéi,
                          还 huán), or in today&apos;s; default: as the text reads
  --stroke-order          笔顺, the strokes in order before each character
  --stroke-names          笔画名称, each stroke&apos;s name under its cell of that line
                          (implies --stroke-order)
  --content chars|words|pinyin-to-words|words-to-pinyin
                          内容: 单字, 词语 (words separated by spaces, 、,
                          punctuation or line breaks), 看拼音写词语 or
                          看词语写拼音 worksheets (default: chars)
  --answers               答案页: an answer page after each worksheet
  --red-answers           答案红色: the answer pages&apos; answers in red rather
                          than the model colour (with --answers)
  --whole-blocks          字块不跨页: a character&apos;s rows that would not fit
                          at the foot of a page start the next one (words&apos;
                          rows always do)

  --screen-dpi N          pixels per inch of the screen the glyph size is
                          measured in (default: 96)
  --progress              show the progress bar on standard error even when it
                          is not a terminal (it is shown on a terminal)
  --quiet                 show no progress bar
  --lang zh|en            the language of this help and the messages (default:
                          zh where the locale is zh_* or C, else en)
  -h, --help              show this help

The item texts of the program (such as 米字格) are accepted as well.
Exit status: 0 when every page was written, 1 when a file could not be
written or the folder holds page pictures of an earlier run (see --force),
2 for bad options, 3 when every page was written but some characters had
no stroke data (named on standard error, drawn with their grid only).
</source>
        <translation>Usage: momiao-copybook [options] [TEXT]
Makes the A4 pages of a copybook, exactly as the copybook tabs make them: one
PDF, or one picture per page named 1.jpg, 2.jpg, ... as the tabs&apos; &quot;Save&quot;
writes them.

  --kind chinese|letters|digits
                          Chinese characters, letters or digits (default:
                          chinese); TEXT defaults to the tab&apos;s sample text
  --text-file FILE        TEXT read from FILE (- for standard input), in UTF-8
                          or GB 18030, for texts too long to be an argument

Output:
  --out FILE.pdf          all pages in one PDF file
  --out DIR               page pictures in this folder, made if missing
                          (default, or &quot;&quot;: the current folder)
  --force                 replace the page pictures of an earlier run in the
                          folder, and remove those numbered beyond the last page
  --type bmp|jpg|png      picture type (default: jpg)
  --dpi 96|300|600        resolution in dots per inch (default: 300)

Look (the tabs&apos; settings and defaults):
  --rows 1..15            rows per character (default: 3)
  --tracing-rows 0..15    tracing rows per character (default: 1)
  --color COLOR           colour of the model copy and page number
                          (default: #000000)
  --trace-color COLOR     tracing colour (default: #c0c0c0)
  --grid-color COLOR      grid and line colour (default: #808000)
  --no-model              without the model copy at the start of each row
  --no-page-numbers       without page numbers
  --hollow                tracing copies as outlines
Chinese copybook only:
  --grid none|tian|mi|fang|hui|jiu
                          practice grid: none, tian (a cross), mi (a cross and
                          diagonals), fang (a plain square), hui (a square in
                          the square) or jiu (nine squares) (default: tian)
  --line-style solid-dashed|solid|dashed
                          the grid&apos;s outer and inner lines: solid and dashed,
                          all solid or all dashed (default: solid-dashed)
  --two-sided             even pages numbered at the left
  --pinyin                a pinyin band above every row
  --sandhi                一 and 不 in their changed tones in the pinyin
  --classical, --modern   the pinyin in classical readings (为 wéi,
                          还 huán), or in today&apos;s; default: as the text reads
  --stroke-order          the strokes in order before each character
  --stroke-names          each stroke&apos;s Chinese name under its cell of that line
                          (implies --stroke-order)
  --content chars|words|pinyin-to-words|words-to-pinyin
                          single characters, words (separated by spaces, 、,
                          punctuation or line breaks), or worksheets: write
                          the words for the pinyin, or the pinyin for the
                          words (default: chars)
  --answers               an answer page after each worksheet
  --red-answers           the answer pages&apos; answers in red rather
                          than the model colour (with --answers)
  --whole-blocks          a character&apos;s rows that would not fit
                          at the foot of a page start the next one (words&apos;
                          rows always do)

  --screen-dpi N          pixels per inch of the screen the glyph size is
                          measured in (default: 96)
  --progress              show the progress bar on standard error even when it
                          is not a terminal (it is shown on a terminal)
  --quiet                 show no progress bar
  --lang zh|en            the language of this help and the messages (default:
                          zh where the locale is zh_* or C, else en)
  -h, --help              show this help

The item texts of the program&apos;s Chinese interface are accepted as well.
Exit status: 0 when every page was written, 1 when a file could not be
written or the folder holds page pictures of an earlier run (see --force),
2 for bad options, 3 when every page was written but some characters had
no stroke data (named on standard error, drawn with their grid only).
</translation>
    </message>
</context>
<context>
    <name>momiao-export</name>
    <message>
        <source>Usage: momiao-export [options] TEXT...
Writes one stroke-order picture per character of TEXT (white space is skipped),
exactly as the stroke-order tab&apos;s &quot;保存&quot; writes it.

Output:
  --out DIR               folder to write into, made if missing
                          (default, or &quot;&quot;: the current folder)
  --type bmp|jpg|png      picture type, 图片类型 (default: jpg)
  --dpi 96|300|600        resolution, 分辨率dpi (default: 300)
  --name char|code        file name: the character itself, or its code such as
                          6C38 for 永 (default: char)
  --all                   the 6763 characters of GB 2312 in code point order,
                          no TEXT
  --all-supported         every supported character (GB 2312 and the characters
                          of the Table of General Standard Chinese Characters
                          beyond it that have stroke data), no TEXT
  --text-file FILE        the TEXT read from FILE (- for standard input), in
                          UTF-8 or GB 18030, for texts too long to be arguments

Look (the stroke-order tab&apos;s settings and defaults):
  --size N                字号, glyph size in screen pixels, at least one point
                          (2 at 96 pixels per inch; default: 72)
  --per-row N             每行个数, cells per row (default: 8)
  --hgap 0..10            字横间距 (default: 10)
  --vgap 0..10            字竖间距 (default: 10)
  --split follow|strokes|trace
                          拆分方式: 跟随式, 笔画式, 描红 (default: strokes)
  --color COLOR           字颜色, e.g. black or #ff0000 (default: #000000)
  --trace-color COLOR     描红色, tracing and outline colour (default: #c0c0c0)
  --grid none|tian|mi|fang|hui|jiu
                          装饰边框: 无, 田字格, 米字格, 方格, 回宫格, 九宫格
                          (default: tian)
  --line-style solid-dashed|solid|dashed
                          外实里虚, 外实里实, 外虚里虚 (default: solid-dashed)
  --grid-color COLOR      框颜色 (default: #808000)
  --outline               显示汉字轮廓, draw each cell&apos;s outline
  --screen-dpi N          pixels per inch the size is measured in (default: 96)

Animations (instead of pictures; the look options above apply):
  --animation gif|apng|svg
                          导出动画: the writing of each character as an
                          animated GIF, APNG (transparent) or SVG, one cell,
                          ending on the finished character for 1.5 seconds
  --anim-size N           its width and height in pixels: 200, 300, 400, 600
                          or 800 (default: 400)
  --speed X               pace against the screen&apos;s animation, 0.5 to 3
                          (default: 1)
  --steps                 逐笔显示: whole strokes, one every 0.8 seconds, in
                          place of 动画演示&apos;s pieces
  --no-loop               play once instead of 循环播放

Learning aids (all off unless asked for; giving a colour turns its aid on):
  --highlight-new-stroke  突出新笔画: in strokes and trace, the stroke each cell
                          adds in the highlight colour
  --highlight-color COLOR colour of the new stroke (default: #ff0000)
  --stroke-numbers        笔画序号: each cell&apos;s stroke number in its corner
  --stroke-names          笔画名称: the name of each cell&apos;s new stroke under
                          the cell (横折钩, 竖弯钩, ...)
  --color-radical         部首着色: the radical&apos;s strokes in the radical colour
                          (a cell&apos;s new stroke keeps the highlight)
  --radical-color COLOR   colour of the radical (default: #1e90ff)


  --progress              show the progress bar on standard error even when it
                          is not a terminal (it is shown on a terminal)
  --quiet                 show no progress bar
  --lang zh|en            the language of this help and the messages (default:
                          zh where the locale is zh_* or C, else en)
  -h, --help              show this help

The item texts of the program (such as 描红 or 米字格) are accepted as well.
Exit status: 0 when every picture was written, 1 when a character is not
supported or a picture could not be written, 2 for bad options.
</source>
        <translation>Usage: momiao-export [options] TEXT...
Writes one stroke-order picture per character of TEXT (white space is skipped),
exactly as the stroke-order tab&apos;s &quot;Save&quot; writes it.

Output:
  --out DIR               folder to write into, made if missing
                          (default, or &quot;&quot;: the current folder)
  --type bmp|jpg|png      picture type (default: jpg)
  --dpi 96|300|600        resolution in dots per inch (default: 300)
  --name char|code        file name: the character itself, or its code such as
                          6C38 for 永 (default: char)
  --all                   the 6763 characters of GB 2312 in code point order,
                          no TEXT
  --all-supported         every supported character (GB 2312 and the characters
                          of the Table of General Standard Chinese Characters
                          beyond it that have stroke data), no TEXT
  --text-file FILE        the TEXT read from FILE (- for standard input), in
                          UTF-8 or GB 18030, for texts too long to be arguments

Look (the stroke-order tab&apos;s settings and defaults):
  --size N                glyph size in screen pixels, at least one point
                          (2 at 96 pixels per inch; default: 72)
  --per-row N             cells per row (default: 8)
  --hgap 0..10            horizontal spacing (default: 10)
  --vgap 0..10            vertical spacing (default: 10)
  --split follow|strokes|trace
                          split mode: each stroke alone, the strokes so far,
                          or the strokes so far over the rest in the tracing
                          colour (default: strokes)
  --color COLOR           character colour, e.g. black or #ff0000
                          (default: #000000)
  --trace-color COLOR     tracing and outline colour (default: #c0c0c0)
  --grid none|tian|mi|fang|hui|jiu
                          practice grid: none, tian (a cross), mi (a cross and
                          diagonals), fang (a plain square), hui (a square in
                          the square) or jiu (nine squares) (default: tian)
  --line-style solid-dashed|solid|dashed
                          the grid&apos;s outer and inner lines: solid and dashed,
                          all solid or all dashed (default: solid-dashed)
  --grid-color COLOR      grid colour (default: #808000)
  --outline               draw each cell&apos;s character in outline
  --screen-dpi N          pixels per inch the size is measured in (default: 96)

Animations (instead of pictures; the look options above apply):
  --animation gif|apng|svg
                          &quot;Export animation&quot;: each character&apos;s writing as an
                          animated GIF, APNG (transparent) or SVG, one cell,
                          ending on the finished character for 1.5 seconds
  --anim-size N           its width and height in pixels: 200, 300, 400, 600
                          or 800 (default: 400)
  --speed X               pace against the screen&apos;s animation, 0.5 to 3
                          (default: 1)
  --steps                 &quot;Stroke by stroke&quot;: whole strokes, one every 0.8
                          seconds, in place of &quot;Animation&quot;&apos;s pieces
  --no-loop               play once instead of looping

Learning aids (all off unless asked for; giving a colour turns its aid on):
  --highlight-new-stroke  in strokes and trace, the stroke each cell
                          adds in the highlight colour
  --highlight-color COLOR colour of the new stroke (default: #ff0000)
  --stroke-numbers        each cell&apos;s stroke number in its corner
  --stroke-names          the Chinese name of each cell&apos;s new stroke under
                          the cell (横折钩, 竖弯钩, ...)
  --color-radical         the radical&apos;s strokes in the radical colour
                          (a cell&apos;s new stroke keeps the highlight)
  --radical-color COLOR   colour of the radical (default: #1e90ff)


  --progress              show the progress bar on standard error even when it
                          is not a terminal (it is shown on a terminal)
  --quiet                 show no progress bar
  --lang zh|en            the language of this help and the messages (default:
                          zh where the locale is zh_* or C, else en)
  -h, --help              show this help

The item texts of the program&apos;s Chinese interface are accepted as well.
Exit status: 0 when every picture was written, 1 when a character is not
supported or a picture could not be written, 2 for bad options.
</translation>
    </message>
    <message>
        <source>U+%1 is not a supported character (这个汉字未被支持！)</source>
        <translation>U+%1 is not a supported character</translation>
    </message>
</context>
<context>
    <name>momiao-info</name>
    <message>
        <source>Usage: momiao-info [options] [TEXT]
Prints for each Chinese character of TEXT, or of each line of standard input,
its reading in context, all its readings, its stroke count, the strokes of its
radical and the names of its strokes, one character a line, separated by tabs.
A reading in brackets right after a character forces it: 长(zhǎng), 长（zhǎng）,
长(zhang3).

Options:
  --json     one JSON array per input line, one object per character
  --pinyin   only the pinyin of each line, other characters kept as they are
  --sandhi   一 and 不 take their changed tones (一、不变调)
  --classical, --modern
             classical readings (古诗文读音: 为 wéi, 还 huán) or today&apos;s; without
             either, each line as it reads
  --text-file FILE
             the lines of FILE (- for standard input), UTF-8 or GB 18030, each
             line in its own context
  --lang zh|en
             the language of this help and the messages (default: zh where
             the locale is zh_* or C, else en)
  -h, --help show this help

Lines of up to 1 MB are read, text files of up to 64 MB.
Exit status: 0; 1 when standard output cannot be written; 2 for bad options,
input that is not UTF-8, a line or file over its limit or a refused reading.
</source>
        <translation>Usage: momiao-info [options] [TEXT]
Prints for each Chinese character of TEXT, or of each line of standard input,
its reading in context, all its readings, its stroke count, the strokes of its
radical and the names of its strokes, one character a line, separated by tabs.
A reading in brackets right after a character forces it: 长(zhǎng), 长（zhǎng）,
长(zhang3).

Options:
  --json     one JSON array per input line, one object per character
  --pinyin   only the pinyin of each line, other characters kept as they are
  --sandhi   一 and 不 take their changed tones
  --classical, --modern
             classical readings (为 wéi, 还 huán) or today&apos;s; without
             either, each line as it reads
  --text-file FILE
             the lines of FILE (- for standard input), UTF-8 or GB 18030, each
             line in its own context
  --lang zh|en
             the language of this help and the messages (default: zh where
             the locale is zh_* or C, else en)
  -h, --help show this help

Lines of up to 1 MB are read, text files of up to 64 MB.
Exit status: 0; 1 when standard output cannot be written; 2 for bad options,
input that is not UTF-8, a line or file over its limit or a refused reading.
</translation>
    </message>
</context>
</TS>
