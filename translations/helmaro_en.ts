<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>CalcWindow</name>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>部品コード</source>
        <translation>Part code</translation>
    </message>
    <message>
        <source>図番</source>
        <translation>Dwg.</translation>
    </message>
</context>
<context>
    <name>CalculationReport</name>
    <message>
        <source>引張りばね計算書</source>
        <translation>Tension spring calculation</translation>
    </message>
    <message>
        <source>圧縮ばね計算書</source>
        <translation>Compression spring calculation</translation>
    </message>
    <message>
        <source>%1の計算書: 入力、計算結果と設計基準、工学的な検討、荷重と長さの線図</source>
        <translation>%1 calculation: inputs, results and design rules, engineering checks, load and length diagram</translation>
    </message>
    <message>
        <source>総合: 計算が止まっているため判定できません。</source>
        <translation>Overall: the calculation stopped, so nothing can be judged.</translation>
    </message>
    <message>
        <source>総合: 設計基準と工学的な検討をすべて満たしています。</source>
        <translation>Overall: every design rule and engineering check holds.</translation>
    </message>
    <message>
        <source>総合: 次を満たしていません: %1。</source>
        <translation>Overall: these do not hold: %1.</translation>
    </message>
    <message>
        <source>許容差について注意が %1 件あります（要目表の注）。</source>
        <translation> Tolerances: %1 note(s) of the makers (see the particulars table).</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>一端固定・他端自由</source>
        <translation>One end fixed, the other free</translation>
    </message>
    <message>
        <source>両端ヒンジ（荷重側案内）</source>
        <translation>Both ends hinged (load end guided)</translation>
    </message>
    <message>
        <source>両端固定・荷重側横移動</source>
        <translation>Both ends fixed, load end free to move sideways</translation>
    </message>
    <message>
        <source>一端固定・他端ヒンジ</source>
        <translation>One end fixed, the other hinged</translation>
    </message>
    <message>
        <source>両端固定（平行平面間）</source>
        <translation>Both ends fixed (between parallel plates)</translation>
    </message>
    <message>
        <source>クローズドエンド（研削なし）</source>
        <translation>Closed ends, not ground</translation>
    </message>
    <message>
        <source>クローズドエンド（研削あり）</source>
        <translation>Closed ends, ground</translation>
    </message>
    <message>
        <source>熱間成形（研削あり）</source>
        <translation>Hot coiled, ground</translation>
    </message>
    <message>
        <source>冷間成形</source>
        <translation>Cold coiled</translation>
    </message>
    <message>
        <source>熱間成形</source>
        <translation>Hot coiled</translation>
    </message>
    <message>
        <source>静荷重</source>
        <translation>Static load</translation>
    </message>
    <message>
        <source>動荷重</source>
        <translation>Dynamic load</translation>
    </message>
    <message>
        <source>国内ばねメーカーの設計資料</source>
        <translation>Japanese spring makers&apos; design data</translation>
    </message>
    <message>
        <source>力学（材料力学の式）</source>
        <translation>Mechanics (strength of materials)</translation>
    </message>
    <message>
        <source>Associated Spring / Shigley のフック応力式</source>
        <translation>Associated Spring / Shigley hook stress formulas</translation>
    </message>
    <message>
        <source>細長比 λ = ν·x0/Dm</source>
        <translation>Slenderness λ = ν·x0/Dm</translation>
    </message>
    <message>
        <source>座屈たわみ sK</source>
        <translation>Buckling deflection sK</translation>
    </message>
    <message>
        <source>座屈荷重 PK = k·sK</source>
        <translation>Buckling load PK = k·sK</translation>
    </message>
    <message>
        <source>座屈の余裕 sK/(x0−x1)</source>
        <translation>Buckling margin sK/(x0−x1)</translation>
    </message>
    <message>
        <source>密着高さ（計算画面の x2）</source>
        <translation>Solid height (x2 of the calculation)</translation>
    </message>
    <message>
        <source>密着高さ Hs（端部形状による）</source>
        <translation>Solid height Hs (by end form)</translation>
    </message>
    <message>
        <source>コイル間の最小すきまの和 Sa</source>
        <translation>Sum of minimum coil gaps Sa</translation>
    </message>
    <message>
        <source>最小作動長 Hs+Sa</source>
        <translation>Shortest working length Hs+Sa</translation>
    </message>
    <message>
        <source>80 % たわみの長さ</source>
        <translation>Length at 80 % deflection</translation>
    </message>
    <message>
        <source>密着荷重 Pc</source>
        <translation>Solid load Pc</translation>
    </message>
    <message>
        <source>密着時の応力 τc</source>
        <translation>Stress at solid τc</translation>
    </message>
    <message>
        <source>密着時の応力比 τc/τa</source>
        <translation>Stress ratio at solid τc/τa</translation>
    </message>
    <message>
        <source>ピッチ角</source>
        <translation>Helix angle</translation>
    </message>
    <message>
        <source>x1 で蓄えるエネルギー</source>
        <translation>Energy stored at x1</translation>
    </message>
    <message>
        <source>初応力 τi</source>
        <translation>Initial stress τi</translation>
    </message>
    <message>
        <source>フックの曲げ応力 σA（P2）</source>
        <translation>Hook bending stress σA (P2)</translation>
    </message>
    <message>
        <source>σA / 本体の応力 τ</source>
        <translation>σA / body stress τ</translation>
    </message>
    <message>
        <source>フック根元のねじり応力 τB（P2）</source>
        <translation>Hook root torsion stress τB (P2)</translation>
    </message>
    <message>
        <source>τB / 本体の応力 τ</source>
        <translation>τB / body stress τ</translation>
    </message>
    <message>
        <source>x1 から x2 までの仕事</source>
        <translation>Work from x1 to x2</translation>
    </message>
    <message>
        <source>固有振動数 f1</source>
        <translation>Natural frequency f1</translation>
    </message>
    <message>
        <source>f1 / 加振振動数（13 倍以上）</source>
        <translation>f1 / forcing frequency (13 or more)</translation>
    </message>
    <message>
        <source>線の長さ</source>
        <translation>Wire length</translation>
    </message>
    <message>
        <source>線の質量</source>
        <translation>Wire mass</translation>
    </message>
    <message>
        <source>計算が止まっているため求められません</source>
        <translation>not found: the calculation stopped</translation>
    </message>
    <message>
        <source>材料の縦弾性係数 E が必要です</source>
        <translation>needs the material&apos;s Young&apos;s modulus E</translation>
    </message>
    <message>
        <source>材料の密度が必要です</source>
        <translation>needs the material&apos;s density</translation>
    </message>
    <message>
        <source>加振振動数を入れると判定します</source>
        <translation>needs a forcing frequency</translation>
    </message>
    <message>
        <source>U フックのループ半径を入れると求めます</source>
        <translation>needs the U hook loop radius</translation>
    </message>
    <message>
        <source>座屈しません</source>
        <translation>does not buckle</translation>
    </message>
    <message>
        <source>この寸法では求められません</source>
        <translation>cannot be found for these dimensions</translation>
    </message>
    <message>
        <source>第2作動長 xs を入れると求めます</source>
        <translation>needs a second working length xs</translation>
    </message>
    <message>
        <source>第2作動点の荷重 Ps（xs）</source>
        <translation>Load at 2nd working point Ps (xs)</translation>
    </message>
    <message>
        <source>第2作動点の応力比 τs/τa</source>
        <translation>Stress ratio at 2nd point τs/τa</translation>
    </message>
    <message>
        <source>自然長 x0 が密着高さ Hs より短く、作れません</source>
        <translation>free length x0 below the solid height Hs: cannot be made</translation>
    </message>
    <message>
        <source>フック曲げ半径は線径の半分 d/2 より大きくしてください</source>
        <translation>make the hook bend radius greater than half the wire, d/2</translation>
    </message>
    <message>
        <source>U フックの輪の半径は線径の半分 d/2 より大きくしてください</source>
        <translation>make the U hook&apos;s loop radius greater than half the wire, d/2</translation>
    </message>
    <message>
        <source>縦弾性係数 E は横弾性係数 G の 2 倍から 3 倍にしてください（ポアソン比 0〜0.5）</source>
        <translation>make Young&apos;s modulus E from 2 to 3 times the shear modulus G (a Poisson&apos;s ratio of 0 to 0.5)</translation>
    </message>
    <message>
        <source>第2作動長 xs は荷重長 x1 より短くしてください</source>
        <translation>make the second working length xs shorter than the loaded length x1</translation>
    </message>
</context>
<context>
    <name>CheckReport</name>
    <message>
        <source>  工学的な検討（%1）:</source>
        <translation>  Engineering checks (%1):</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>  許容差（JIS B 2704-2/-3、%1）:</source>
        <translation>  Tolerances (JIS B 2704-2/-3, %1):</translation>
    </message>
</context>
<context>
    <name>CheckSentences</name>
    <message>
        <source>%1（%2行目）</source>
        <translation>%1 (line %2)</translation>
    </message>
    <message>
        <source>%1が空です</source>
        <translation>%1 is empty</translation>
    </message>
    <message>
        <source>%1の計算で0による割り算になります</source>
        <translation>calculating %1 divides by zero</translation>
    </message>
    <message>
        <source>%1の計算で0÷0になります</source>
        <translation>calculating %1 gives 0 ÷ 0</translation>
    </message>
    <message>
        <source>%1の値が大きすぎて表示できません</source>
        <translation>%1 is too large to show</translation>
    </message>
    <message>
        <source>%1で%2が起きました</source>
        <translation>%2 in %1</translation>
    </message>
    <message>
        <source>端部条件 %1（%2、ν=%3）、%4、%5、%6</source>
        <translation>end condition %1 (%2, ν=%3), %4, %5, %6</translation>
    </message>
    <message>
        <source>フック曲げ半径 %1</source>
        <translation>hook bend radius %1</translation>
    </message>
    <message>
        <source>、U フックの輪の半径 %1 mm</source>
        <translation>, U hook loop radius %1 mm</translation>
    </message>
    <message>
        <source>、加振振動数 %1</source>
        <translation>, forcing frequency %1</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>計算停止: %1。</source>
        <translation>Calculation stopped: %1.</translation>
    </message>
    <message>
        <source>設計基準: %1</source>
        <translation>Design rules: %1</translation>
    </message>
    <message>
        <source>設計基準: すべて満たしています。</source>
        <translation>Design rules: all met.</translation>
    </message>
    <message>
        <source>満たす</source>
        <translation>met</translation>
    </message>
    <message>
        <source>満たさない</source>
        <translation>not met</translation>
    </message>
    <message>
        <source>参考</source>
        <translation>advice</translation>
    </message>
    <message>
        <source>、縦弾性係数 E %1 kgf/mm2</source>
        <translation>, Young&apos;s modulus E %1 kgf/mm2</translation>
    </message>
    <message>
        <source>、密度 %1 g/cm3</source>
        <translation>, density %1 g/cm3</translation>
    </message>
    <message>
        <source>密着高さ Hs と最小作動長 Hs+Sa は%1、%2、%3として判定しています。</source>
        <translation>The solid height Hs and the shortest working length Hs+Sa are judged for %1, %2, %3.</translation>
    </message>
    <message>
        <source>、第2作動長 xs %1 mm</source>
        <translation>, second working length xs %1 mm</translation>
    </message>
    <message>
        <source>%1の「%2」は使えません（%3）</source>
        <translation>%1: “%2” cannot be used (%3)</translation>
    </message>
    <message>
        <source>0 より大きい値にしてください</source>
        <translation>enter a value above 0</translation>
    </message>
    <message>
        <source>0 以上の値にしてください</source>
        <translation>enter a value of 0 or more</translation>
    </message>
    <message>
        <source>線径 d の2倍より大きくしてください</source>
        <translation>make it more than twice the wire diameter d</translation>
    </message>
</context>
<context>
    <name>CheckSetting</name>
    <message>
        <source>端部条件 1～5</source>
        <translation>the end condition 1 to 5</translation>
    </message>
    <message>
        <source>端部形状 unground、ground、hot</source>
        <translation>the end form unground,
ground or hot</translation>
    </message>
    <message>
        <source>成形 cold か hot</source>
        <translation>coiling cold or hot</translation>
    </message>
    <message>
        <source>荷重 static か dynamic</source>
        <translation>loading static or dynamic</translation>
    </message>
    <message>
        <source>加振振動数 Hz（固有振動数の 13 倍則を判定）</source>
        <translation>the forcing frequency in Hz (the 13-times rule
for the natural frequency)</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>フック根元の曲げ半径 mm</source>
        <translation>the hook bend radius in mm</translation>
    </message>
    <message>
        <source>線径の 2 倍</source>
        <translation>twice the wire</translation>
    </message>
    <message>
        <source>U フックの輪の半径 mm</source>
        <translation>the U hook loop radius in mm</translation>
    </message>
    <message>
        <source>線材の縦弾性係数 kgf/mm2</source>
        <translation>the wire&apos;s Young&apos;s
modulus in kgf/mm2</translation>
    </message>
    <message>
        <source>一覧の材質の値</source>
        <translation>the listed material&apos;s</translation>
    </message>
    <message>
        <source>線材の密度 g/cm3</source>
        <translation>the wire&apos;s density in g/cm3</translation>
    </message>
    <message>
        <source>一覧の材質か名前の系統の値</source>
        <translation>the material&apos;s</translation>
    </message>
    <message>
        <source>第 2 の作動長 mm。荷重と応力、長さをそこで判定</source>
        <translation>the second working length in mm; the load,
stress and lengths judged there</translation>
    </message>
    <message>
        <source>許容差の等級 1、2、3（JIS B 2704-2/-3）</source>
        <translation>the tolerance grade 1, 2 or 3 (JIS B 2704-2/-3)</translation>
    </message>
</context>
<context>
    <name>ChecksWindow</name>
    <message>
        <source>端部形状</source>
        <translation>End form</translation>
    </message>
    <message>
        <source>成形</source>
        <translation>Coiling</translation>
    </message>
    <message>
        <source>荷重</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>縦弾性係数 E</source>
        <translation>Young&apos;s mod. E</translation>
    </message>
    <message>
        <source>フック曲げ半径</source>
        <translation>Hook bend radius</translation>
    </message>
    <message>
        <source>mm（空欄: 線径の 2 倍）</source>
        <translation>mm (blank: twice the wire)</translation>
    </message>
    <message>
        <source>Uフックの輪の半径</source>
        <translation>U loop radius</translation>
    </message>
    <message>
        <source>mm（U フックのとき）</source>
        <translation>mm (U hooks only)</translation>
    </message>
    <message>
        <source>加振振動数</source>
        <translation>Forcing freq.</translation>
    </message>
    <message>
        <source>Hz（空欄: なし）</source>
        <translation>Hz (blank: none)</translation>
    </message>
    <message>
        <source>密度</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>第2作動長 xs</source>
        <translation>2nd length xs</translation>
    </message>
    <message>
        <source>mm（空欄: なし）</source>
        <translation>mm (blank: none)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>  helmaro check [オプション] [--] FILE...   ばねデータファイルを画面なしで計算し、
                                            設計基準を確かめます
</source>
        <translation>  helmaro check [options] [--] FILE...      recompute spring data files without a window
                                            and check them against the design rules
</translation>
    </message>
    <message>
        <source>  helmaro print [オプション] [--] FILE      ばねデータファイルの図面を PDF に描きます
                                            （画面不要）
</source>
        <translation>  helmaro print [options] [--] FILE         draw a spring data file&apos;s drawing as a PDF
                                            (no display needed)
</translation>
    </message>
    <message>
        <source>print のオプション:
  -o OUT.pdf        書き出す PDF（- は標準出力）。必須です
  --kind KIND       check と同じ
</source>
        <translation>print options:
  -o OUT.pdf        the PDF to write (- for standard output); required
  --kind KIND       as for check
</translation>
    </message>
    <message>
        <source>  helmaro report [オプション] [--] FILE     ばねデータファイルの計算書を PDF に描きます
                                            （画面不要）
</source>
        <translation>  helmaro report [options] [--] FILE        write a spring data file&apos;s calculation report
                                            as a PDF (no display needed)
</translation>
    </message>
    <message>
        <source>  helmaro design tension|compression [オプション]
                                            荷重と寸法の条件を満たすばねを探します
</source>
        <translation>  helmaro design tension|compression [options]
                                            find springs that meet loads and dimensions
</translation>
    </message>
    <message>
        <source>使い方:
  helmaro                                   ばね設計の画面を開きます
</source>
        <translation>Usage:
  helmaro                                   open the spring design windows
</translation>
    </message>
    <message>
        <source>  helmaro -h | --help                       この説明を表示します
  helmaro --version                         版を表示します

FILE は .Tsp（引張りばね）か .Csp（圧縮ばね）のファイル、- は標準入力です。

</source>
        <translation>  helmaro -h | --help                       show this text
  helmaro --version                         show the version
  --lang ja|en                              with any of these: the language (default:
                                            the desktop&apos;s)

FILE is a .Tsp (tension spring) or .Csp (compression spring) file; - is standard input.

</translation>
    </message>
    <message>
        <source>
終了状態: 0 すべて計算でき設計基準を満たす（print と report は PDF を書けた）、
          1 設計基準違反または計算停止あり、
          2 使い方の誤り、読めないファイル、または書けない出力あり
          design は 0 見つかった、1 見つからない、2 使い方の誤り
</source>
        <translation>
Exit status: 0 every file computed and every design rule met (print and report: the
               PDF was written),
             1 a design rule broken or a calculation stopped,
             2 a usage error, a file that cannot be read or an output that cannot be
               written
             design: 0 springs found, 1 none found, 2 a usage error
</translation>
    </message>
    <message>
        <source>不明なオプションです: </source>
        <translation>unknown option: </translation>
    </message>
    <message>
        <source>不明な引数です: </source>
        <translation>unknown argument: </translation>
    </message>
    <message>
        <source>標準入力 (-) には --kind tension か --kind compression を指定してください</source>
        <translation>give --kind tension or --kind compression for standard input (-)</translation>
    </message>
    <message>
        <source>拡張子が .Tsp でも .Csp でもありません（--kind で種類を指定できます）: </source>
        <translation>the extension is neither .Tsp nor .Csp (--kind names the kind): </translation>
    </message>
    <message>
        <source>%1 は --checks と共に指定してください</source>
        <translation>%1 goes with --checks</translation>
    </message>
    <message>
        <source>ばねデータファイルを指定してください</source>
        <translation>Name a spring data file</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 は %2 のいずれかにしてください: %3</source>
        <translation>%1 must be one of %2: %3</translation>
    </message>
    <message>
        <source>helmaro: この helmaro は画面なしで作られているため、%1 は使えません。</source>
        <translation>helmaro: this helmaro was built without windows, so %1 is not available.</translation>
    </message>
    <message>
        <source>--lang の値がありません</source>
        <translation>--lang needs a value</translation>
    </message>
    <message>
        <source>--lang は ja か en にしてください: %1</source>
        <translation>--lang must be ja or en: %1</translation>
    </message>
    <message>
        <source>引数がありません</source>
        <translation>No arguments</translation>
    </message>
    <message>
        <source>helmaro: 標準出力に書き込めません</source>
        <translation>helmaro: cannot write to standard output</translation>
    </message>
    <message>
        <source>ばねの種類 tension か compression を指定してください</source>
        <translation>Name the kind of spring: tension or compression</translation>
    </message>
    <message>
        <source>helmaro design: %1 が %2 回指定されています。最後の値を使います。</source>
        <translation>helmaro design: %1 is given %2 times; the last value is used.</translation>
    </message>
    <message>
        <source>%1 は %2 だけのオプションです</source>
        <translation>%1 is an option for %2 springs only</translation>
    </message>
    <message>
        <source>%1 を指定してください</source>
        <translation>Give %1</translation>
    </message>
    <message>
        <source>helmaro design: 条件を満たすばねは見つかりませんでした: %1。</source>
        <translation>helmaro design: no spring meets the requirements: %1.</translation>
    </message>
    <message>
        <source>%1 の値がありません</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>図面を描けません</source>
        <translation>cannot draw the drawing</translation>
    </message>
    <message>
        <source>ファイルは一つだけ指定してください</source>
        <translation>Name one file only</translation>
    </message>
    <message>
        <source>ばねデータファイルと -o 出力PDFを指定してください</source>
        <translation>Name a spring data file and -o OUT.pdf</translation>
    </message>
    <message>
        <source>-o には出力する PDF のファイル名を指定してください</source>
        <translation>-o needs the name of the PDF to write</translation>
    </message>
    <message>
        <source>計算書を描けません</source>
        <translation>cannot draw the calculation report</translation>
    </message>
    <message>
        <source>（標準入力）</source>
        <translation>(standard input)</translation>
    </message>
    <message>
        <source>helmaro: 画面の部品 %1 を読み込めません</source>
        <translation>helmaro: cannot load the window module %1</translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>helmaro: 画面がありません（DISPLAY も WAYLAND_DISPLAY も未設定）。画面なしで使えるのは helmaro check、helmaro design、helmaro print と helmaro report です。</source>
        <translation>helmaro: no display (neither DISPLAY nor WAYLAND_DISPLAY is set). Without one, use helmaro check, helmaro design, helmaro print and helmaro report.</translation>
    </message>
    <message>
        <source>helmaro: この helmaro は画面なしで作られています。使えるのは helmaro check と helmaro design です（helmaro --help）。</source>
        <translation>helmaro: this helmaro was built without windows. Use helmaro check and helmaro design (helmaro --help).</translation>
    </message>
    <message>
        <source>%1 は %2 から %3 の数にしてください: %4</source>
        <translation>%1 must be a number from %2 to %3: %4</translation>
    </message>
    <message>
        <source>%1 の範囲は %2 の形で指定してください: %3</source>
        <translation>Give the %1 range in the form %2: %3</translation>
    </message>
    <message>
        <source>材料「%1」は一覧にありません。%2 で横弾性係数を指定するか、次から選んでください: %3</source>
        <translation>The material “%1” is not in the list. Give the shear modulus with %2, or choose one of: %3</translation>
    </message>
    <message>
        <source>%1 は round か u にしてください: %2</source>
        <translation>%1 must be round or u: %2</translation>
    </message>
    <message>
        <source>helmaro design: %1 と %2 は %3 u のときだけ使います（丸フックのフック長は計算で決まります）。</source>
        <translation>helmaro design: %1 and %2 are used only with %3 u (the lengths of round hooks follow from the calculation).</translation>
    </message>
    <message>
        <source>第 2 の作動点には %1 と %2 の両方を指定してください</source>
        <translation>A second working point needs both %1 and %2</translation>
    </message>
    <message>
        <source>引張りばね: %1</source>
        <translation>tension: %1</translation>
    </message>
    <message>
        <source>圧縮ばね: %1</source>
        <translation>compression: %1</translation>
    </message>
    <message>
        <source>（必須）</source>
        <translation> (required)</translation>
    </message>
    <message>
        <source>（%1 u のとき必須）</source>
        <translation>
(required with %1 u)</translation>
    </message>
    <message>
        <source>（既定 %1）</source>
        <translation> (default %1)</translation>
    </message>
    <message>
        <source>design のオプション:
</source>
        <translation>design options:
</translation>
    </message>
    <message>
        <source>check のオプション:
  --json            1 ファイルにつき 1 行の JSON で報告します
  -q, --quiet       報告を出さず、終了状態だけを返します
  --kind KIND       ばねの種類 tension か compression（拡張子より優先、- には必須）
  --checks          工学的な検討（座屈、固有振動数、密着高さ、フック応力、質量など）も
                    報告します（終了状態は変わりません）。次の指定はこれと共に:
</source>
        <translation>check options:
  --json            report each file as one line of JSON
  -q, --quiet       report nothing; only the exit status tells
  --kind KIND       the spring kind, tension or compression (over the extension;
                    required for -)
  --checks          report the engineering checks too (buckling, natural frequency,
                    solid height, hook stresses, mass, ...; the exit status stays the
                    same). These go with it:
</translation>
    </message>
    <message>
        <source>report のオプション:
  -o OUT.pdf        書き出す PDF（- は標準出力）。必須です
  --kind KIND       check と同じ
</source>
        <translation>report options:
  -o OUT.pdf        the PDF to write (- for standard output); required
  --kind KIND       as for check
</translation>
    </message>
    <message>
        <source>                    工学的な検討の条件。check --checks と同じ
  --author NAME     PDF の作成者（既定は空）
</source>
        <translation>                    what the engineering checks assume, as for check --checks
  --author NAME     the PDF&apos;s author (empty unless given)
</translation>
    </message>
    <message>
        <source>  --json            見つかったばね 1 件につき 1 行の JSON で報告します
</source>
        <translation>  --json            report each spring found as one line of JSON
</translation>
    </message>
    <message>
        <source>%1 は 1 から %2 の端部条件にしてください: %3</source>
        <translation>%1 must be an end condition from 1 to %2: %3</translation>
    </message>
    <message>
        <source>  密着高さ Hs と最小作動長 Hs+Sa を判定する条件（check --checks と同じ）:
</source>
        <translation>  what judges the solid height Hs and the shortest working length Hs+Sa
  (as for check --checks):
</translation>
    </message>
    <message>
        <source>%1 は 1、2、3 のいずれかの等級にしてください: %2</source>
        <translation>%1 must be the grade 1, 2 or 3: %2</translation>
    </message>
    <message>
        <source>%1 の値が空です</source>
        <translation>%1 has an empty value</translation>
    </message>
    <message>
        <source>%1 は kgf か si にしてください: %2</source>
        <translation>%1 must be kgf or si: %2</translation>
    </message>
    <message>
        <source>（既定 kgf）</source>
        <translation> (default kgf)</translation>
    </message>
    <message>
        <source>荷重、ばね定数と応力の単位。si は N、N/mm、N/mm²
で示し、文書では kgf の値を括弧で添えます</source>
        <translation>units of loads, rates and stresses; si: N, N/mm, N/mm²,
the kgf figure in parentheses in documents</translation>
    </message>
</context>
<context>
    <name>CompanionFile</name>
    <message>
        <source>製作項目のファイル %1 の %2 行目が読めないため、使いません</source>
        <translation>the maker&apos;s items file %1 cannot be read at line %2 and is not used</translation>
    </message>
    <message>
        <source>製作項目のファイル %1 を開けないため、使いません%2</source>
        <translation>the maker&apos;s items file %1 cannot be opened and is not used%2</translation>
    </message>
</context>
<context>
    <name>CompressionWindow</name>
    <message>
        <source>圧縮ばね（荷重計算）</source>
        <translation>Compression spring (loads)</translation>
    </message>
    <message>
        <source>入力項目</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>計算結果</source>
        <translation>Results</translation>
    </message>
</context>
<context>
    <name>DesignListing</name>
    <message>
        <source>条件を満たすばね: %1 件中 %2 件（%3）</source>
        <translation>Springs that meet the requirements: %2 of %1 (%3)</translation>
    </message>
    <message>
        <source>条件を満たすばね: %1 件（%2）</source>
        <translation>Springs that meet the requirements: %1 (%2)</translation>
    </message>
    <message>
        <source>条件を満たすばねは見つかりませんでした。
最も多くのばねを外した条件: %1</source>
        <translation>No spring meets the requirements.
What excluded the most springs: %1</translation>
    </message>
    <message>
        <source>順位</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>誤差</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>質量</source>
        <translation>Mass</translation>
    </message>
</context>
<context>
    <name>DesignOrder</name>
    <message>
        <source>応力比の小さい順</source>
        <translation>lowest stress ratio first</translation>
    </message>
    <message>
        <source>荷重の誤差の小さい順</source>
        <translation>smallest load error first</translation>
    </message>
    <message>
        <source>質量の小さい順</source>
        <translation>lightest first</translation>
    </message>
    <message>
        <source>外径・自然長の小さい順</source>
        <translation>smallest diameter and length first</translation>
    </message>
</context>
<context>
    <name>DesignParameter</name>
    <message>
        <source>荷重 P1 をかける長さ mm（引張りばねは取付長）</source>
        <translation>the length in mm at the load P1 (a tension spring&apos;s
installed length)</translation>
    </message>
    <message>
        <source>長さ x1 での荷重 kgf（引張りばねは取付荷重）</source>
        <translation>the load in kgf at the length x1 (a tension spring&apos;s
installed load)</translation>
    </message>
    <message>
        <source>荷重長 mm</source>
        <translation>the loaded length in mm</translation>
    </message>
    <message>
        <source>荷重長 x2 での荷重 kgf</source>
        <translation>the load in kgf at the loaded length x2</translation>
    </message>
    <message>
        <source>x1 より短い第 2 の作動長 mm（--Ps と共に）</source>
        <translation>a second working length in mm, shorter than x1
(with --Ps)</translation>
    </message>
    <message>
        <source>x1 より短く荷重の大きい第2の作動点（空欄: なし）</source>
        <translation>A second working point, shorter than x1 with a larger load (empty: none)</translation>
    </message>
    <message>
        <source>第 2 の作動長 xs での荷重 kgf（--xs と共に）</source>
        <translation>the load in kgf at xs (with --xs)</translation>
    </message>
    <message>
        <source>第2の作動点の荷重。そこでも荷重が許容差に収まり、設計基準を満たすばねを探します</source>
        <translation>The load at the second working point: the springs found meet it within the tolerance and keep the design rules there too</translation>
    </message>
    <message>
        <source>自然長 mm、またはその範囲</source>
        <translation>the free length in mm, or its range</translation>
    </message>
    <message>
        <source>自然長を範囲で探すときの長い方（空欄: 左の長さだけ）</source>
        <translation>The long end of a free length range (empty: the length on the left only)</translation>
    </message>
    <message>
        <source>両端それぞれの座巻数</source>
        <translation>the end coils at each end</translation>
    </message>
    <message>
        <source>最大外径 mm</source>
        <translation>the largest outer diameter in mm</translation>
    </message>
    <message>
        <source>最小内径 mm</source>
        <translation>the smallest inner diameter in mm</translation>
    </message>
    <message>
        <source>空欄: 制限なし</source>
        <translation>Empty: no limit</translation>
    </message>
    <message>
        <source>材料。一覧にない名前は --G と共に</source>
        <translation>the wire material; a name not listed
needs --G</translation>
    </message>
    <message>
        <source>横弾性係数 kgf/mm2（材料の値より優先）</source>
        <translation>the shear modulus in kgf/mm2 (over the material&apos;s)</translation>
    </message>
    <message>
        <source>荷重の許容差 %</source>
        <translation>the load tolerance in %</translation>
    </message>
    <message>
        <source>丸フックか U フック（u には --U1 --U2）</source>
        <translation>round or U hooks; u needs --U1 --U2</translation>
    </message>
    <message>
        <source>U フックのフック長 mm</source>
        <translation>a U hook&apos;s length in mm</translation>
    </message>
    <message>
        <source>もう一方のフック長 mm</source>
        <translation>the other U hook&apos;s length in mm</translation>
    </message>
    <message>
        <source>並べ方: ratio 応力比、load 荷重の誤差、mass 質量、
size 外径・自然長</source>
        <translation>the order: ratio stress ratio, load load error,
mass, size outer diameter and free length</translation>
    </message>
    <message>
        <source>線径 mm を 1 つ（そのまま使用）、または標準線径の範囲</source>
        <translation>one wire diameter in mm (used as given), or the
standard ones in a range</translation>
    </message>
    <message>
        <source>線径を1つ（標準でない値もそのまま）、または範囲の細い方（空欄: 標準線径すべて）</source>
        <translation>One wire diameter (used as given, standard or not), or the thin end of a range (empty: every standard diameter)</translation>
    </message>
    <message>
        <source>標準線径の範囲の太い方（空欄: 左の線径だけ）</source>
        <translation>The thick end of the standard diameter range (empty: the diameter on the left only)</translation>
    </message>
    <message>
        <source>コイル外径 mm を 1 つ</source>
        <translation>one outer diameter in mm</translation>
    </message>
    <message>
        <source>コイル外径を1つ（空欄: 空間に収まるすべて）</source>
        <translation>One outer diameter (empty: every one that fits the space)</translation>
    </message>
    <message>
        <source>コイル外径の刻み mm（0.1 の倍数）</source>
        <translation>the outer diameter&apos;s step in mm
(a multiple of 0.1)</translation>
    </message>
    <message>
        <source>0.1 mm の倍数</source>
        <translation>A multiple of 0.1 mm</translation>
    </message>
    <message>
        <source>有効巻数の刻み 0.25、0.5、1</source>
        <translation>the active coils&apos; step 0.25, 0.5 or 1</translation>
    </message>
    <message>
        <source>有効巻数を 1/4、1/2、1 巻の刻みで探します</source>
        <translation>Searches the active coils in steps of 1/4, 1/2 or 1 turn</translation>
    </message>
    <message>
        <source>最大の有効巻数</source>
        <translation>the most active coils</translation>
    </message>
    <message>
        <source>有効巻数の上限（空欄: 制限なし）</source>
        <translation>The most active coils (empty: no limit)</translation>
    </message>
    <message>
        <source>最大の自然長 mm</source>
        <translation>the longest free length in mm</translation>
    </message>
    <message>
        <source>自然長の上限（空欄: 制限なし）</source>
        <translation>The longest free length (empty: no limit)</translation>
    </message>
    <message>
        <source>最も短い作動長と密着高さ Hs の間に残す長さ mm</source>
        <translation>the length in mm to keep between the shortest
working length and the solid height Hs</translation>
    </message>
    <message>
        <source>最も短い作動長と密着高さの間に残す長さ</source>
        <translation>The length left between the shortest working length and the solid height</translation>
    </message>
</context>
<context>
    <name>DesignReason</name>
    <message>
        <source>ばね指数が範囲外になります</source>
        <translation>the spring index is out of range</translation>
    </message>
    <message>
        <source>有効巻数が3巻未満になります</source>
        <translation>fewer than 3 active coils</translation>
    </message>
    <message>
        <source>荷重長または密着高さが自然長を超えます</source>
        <translation>the loaded length or the solid height exceeds the free length</translation>
    </message>
    <message>
        <source>密着高さが荷重長を超えます</source>
        <translation>the solid height exceeds the loaded length</translation>
    </message>
    <message>
        <source>応力比が上限を超えます</source>
        <translation>the stress ratio exceeds its limit</translation>
    </message>
    <message>
        <source>縦横比が範囲外になります</source>
        <translation>the slenderness is out of range</translation>
    </message>
    <message>
        <source>ピッチが大きすぎます</source>
        <translation>the pitch is too large</translation>
    </message>
    <message>
        <source>自然長が取付長を超えます</source>
        <translation>the free length exceeds the installed length</translation>
    </message>
    <message>
        <source>計算が途中で止まります</source>
        <translation>the calculation stops</translation>
    </message>
    <message>
        <source>荷重が許容差に収まりません</source>
        <translation>the loads are outside the tolerance</translation>
    </message>
    <message>
        <source>初張力だけで荷重を超えます</source>
        <translation>the initial tension alone exceeds a load</translation>
    </message>
    <message>
        <source>有効巻数が多すぎます（数百万巻以上）</source>
        <translation>far too many active coils (millions of turns)</translation>
    </message>
    <message>
        <source>密着高さまでの余裕が足りません</source>
        <translation>too little margin to the solid height</translation>
    </message>
    <message>
        <source>自然長が最大の自然長を超えます</source>
        <translation>the free length exceeds the longest free length</translation>
    </message>
    <message>
        <source>最大外径・最小内径の中に収まる線径とコイル外径がありません</source>
        <translation>no wire and outer diameter fit between the largest outer and smallest inner diameters</translation>
    </message>
    <message>
        <source>最小作動長 Hs+Sa が最も短い作動長を超えます</source>
        <translation>the shortest working length Hs+Sa exceeds the shortest length asked for</translation>
    </message>
</context>
<context>
    <name>DesignRequirement</name>
    <message>
        <source>%1を入力してください</source>
        <translation>Enter %1</translation>
    </message>
    <message>
        <source>線径 d</source>
        <translation>the wire diameter d</translation>
    </message>
    <message>
        <source>線径 d は正の値にしてください</source>
        <translation>Make the wire diameter d positive</translation>
    </message>
    <message>
        <source>線径 d の範囲は細い方から太い方へ指定してください</source>
        <translation>Give the wire diameter range from thin to thick</translation>
    </message>
    <message>
        <source>線径 d の範囲に標準の線径がありません</source>
        <translation>No standard wire diameter lies in the wire diameter range</translation>
    </message>
    <message>
        <source>コイル外径 D2</source>
        <translation>the outer diameter D2</translation>
    </message>
    <message>
        <source>コイル外径 D2 は最大外径以下の正の値にしてください</source>
        <translation>Make the outer diameter D2 positive and no larger than the largest outer diameter</translation>
    </message>
    <message>
        <source>外径の刻み</source>
        <translation>the outer diameter step</translation>
    </message>
    <message>
        <source>外径の刻みは 0.1 mm の倍数にしてください</source>
        <translation>Make the outer diameter step a multiple of 0.1 mm</translation>
    </message>
    <message>
        <source>有効巻数の刻み</source>
        <translation>the active coil step</translation>
    </message>
    <message>
        <source>有効巻数の刻みは 0.25、0.5、1 のいずれかにしてください</source>
        <translation>Make the active coil step 0.25, 0.5 or 1</translation>
    </message>
    <message>
        <source>最大の有効巻数</source>
        <translation>the most active coils</translation>
    </message>
    <message>
        <source>最大の有効巻数は3巻以上にしてください</source>
        <translation>Make the most active coils 3 turns or more</translation>
    </message>
    <message>
        <source>最大外径</source>
        <translation>the largest outer diameter</translation>
    </message>
    <message>
        <source>最大外径は正の値にしてください</source>
        <translation>Make the largest outer diameter positive</translation>
    </message>
    <message>
        <source>最小内径</source>
        <translation>the smallest inner diameter</translation>
    </message>
    <message>
        <source>最小内径は0以上にしてください</source>
        <translation>Make the smallest inner diameter 0 or more</translation>
    </message>
    <message>
        <source>最小内径は最大外径より小さくしてください</source>
        <translation>Make the smallest inner diameter less than the largest outer diameter</translation>
    </message>
    <message>
        <source>横弾性係数</source>
        <translation>the shear modulus</translation>
    </message>
    <message>
        <source>横弾性係数は正の値にしてください</source>
        <translation>Make the shear modulus positive</translation>
    </message>
    <message>
        <source>荷重の許容差</source>
        <translation>the load tolerance</translation>
    </message>
    <message>
        <source>取付長 x1</source>
        <translation>the installed length x1</translation>
    </message>
    <message>
        <source>取付荷重 P1</source>
        <translation>the installed load P1</translation>
    </message>
    <message>
        <source>荷重長 x2</source>
        <translation>the loaded length x2</translation>
    </message>
    <message>
        <source>荷重 P2</source>
        <translation>the load P2</translation>
    </message>
    <message>
        <source>フック長 U1</source>
        <translation>the hook length U1</translation>
    </message>
    <message>
        <source>フック長 U2</source>
        <translation>the hook length U2</translation>
    </message>
    <message>
        <source>取付長 x1 は正の値にしてください</source>
        <translation>Make the installed length x1 positive</translation>
    </message>
    <message>
        <source>取付荷重 P1 は正の値にしてください</source>
        <translation>Make the installed load P1 positive</translation>
    </message>
    <message>
        <source>荷重長 x2 は取付長 x1 より長くしてください</source>
        <translation>Make the loaded length x2 longer than the installed length x1</translation>
    </message>
    <message>
        <source>荷重 P2 は取付荷重 P1 より大きくしてください</source>
        <translation>Make the load P2 greater than the installed load P1</translation>
    </message>
    <message>
        <source>最大の自然長</source>
        <translation>the longest free length</translation>
    </message>
    <message>
        <source>最大の自然長は正の値にしてください</source>
        <translation>Make the longest free length positive</translation>
    </message>
    <message>
        <source>座巻数 Nt</source>
        <translation>the end coils Nt</translation>
    </message>
    <message>
        <source>自然長 x0</source>
        <translation>the free length x0</translation>
    </message>
    <message>
        <source>荷重長 x1</source>
        <translation>the loaded length x1</translation>
    </message>
    <message>
        <source>荷重 P1</source>
        <translation>the load P1</translation>
    </message>
    <message>
        <source>荷重長 x1 は正の値にしてください</source>
        <translation>Make the loaded length x1 positive</translation>
    </message>
    <message>
        <source>荷重 P1 は正の値にしてください</source>
        <translation>Make the load P1 positive</translation>
    </message>
    <message>
        <source>自然長 x0 は荷重長 x1 より長くしてください</source>
        <translation>Make the free length x0 longer than the loaded length x1</translation>
    </message>
    <message>
        <source>自然長 x0 の範囲は短い方から長い方へ指定してください</source>
        <translation>Give the free length range from short to long</translation>
    </message>
    <message>
        <source>自然長 x0 は 100000 mm 以下にしてください</source>
        <translation>Make the free length x0 100000 mm or less</translation>
    </message>
    <message>
        <source>密着までの余裕</source>
        <translation>the margin to solid</translation>
    </message>
    <message>
        <source>密着までの余裕は0以上にしてください</source>
        <translation>Make the margin to solid 0 or more</translation>
    </message>
    <message>
        <source>第2の作動長 xs</source>
        <translation>the second working length xs</translation>
    </message>
    <message>
        <source>第2の荷重 Ps</source>
        <translation>the second load Ps</translation>
    </message>
    <message>
        <source>第2の作動長 xs は荷重長 x1 より短い正の値にしてください</source>
        <translation>Make the second working length xs positive and shorter than the loaded length x1</translation>
    </message>
    <message>
        <source>第2の荷重 Ps は荷重 P1 より大きくしてください</source>
        <translation>Make the second load Ps greater than the load P1</translation>
    </message>
    <message>
        <source>線径 d は 100 mm 以下にしてください</source>
        <translation>Make the wire diameter d at most 100 mm</translation>
    </message>
    <message>
        <source>荷重の許容差は 0 以上 100 未満の % にしてください</source>
        <translation>Make the load tolerance at least 0 and below 100 %</translation>
    </message>
    <message>
        <source>荷重長 x2 は 100000 mm 以下にしてください</source>
        <translation>Make the loaded length x2 at most 100000 mm</translation>
    </message>
    <message>
        <source>座巻数 Nt は 0 以上 100 以下にしてください</source>
        <translation>Make the end coils Nt at least 0 and at most 100</translation>
    </message>
    <message>
        <source>フック長 U1 は正の値にしてください</source>
        <translation>Make the hook length U1 positive</translation>
    </message>
    <message>
        <source>フック長 U2 は正の値にしてください</source>
        <translation>Make the hook length U2 positive</translation>
    </message>
    <message>
        <source>荷重 P2 は %1 以下にしてください</source>
        <translation>Make the load P2 %1 or less</translation>
    </message>
    <message>
        <source>荷重 P1 は %1 以下にしてください</source>
        <translation>Make the load P1 %1 or less</translation>
    </message>
    <message>
        <source>第2の荷重 Ps は %1 以下にしてください</source>
        <translation>Make the second load Ps %1 or less</translation>
    </message>
</context>
<context>
    <name>DesignRequirementForm</name>
    <message>
        <source>刻み</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>ばねの種類</source>
        <translation>Kind of spring</translation>
    </message>
    <message>
        <source>引張りばね</source>
        <translation>Tension</translation>
    </message>
    <message>
        <source>圧縮ばね</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>条件</source>
        <translation>Requirements</translation>
    </message>
    <message>
        <source>材質</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>丸フック</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>ばねの制限と並べ方</source>
        <translation>Limits and order</translation>
    </message>
    <message>
        <source>有効巻数</source>
        <translation>Active coils</translation>
    </message>
    <message>
        <source>並べ方</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>空欄の項目は制限しません。</source>
        <translation>Empty fields set no limit.</translation>
    </message>
    <message>
        <source>等級</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>開いたばねの許容差の等級（JIS B 2704-2/-3）。その種類の工学的な検討に渡します</source>
        <translation>The tolerance grade (JIS B 2704-2/-3) of a spring opened; its kind&apos;s engineering checks take it</translation>
    </message>
</context>
<context>
    <name>DesignRule</name>
    <message>
        <source>有効巻数Naが範囲外です。有効巻数Na3以上に調節して下さい。</source>
        <translation>The active coils Na are out of range. Make Na 3 or more.</translation>
    </message>
    <message>
        <source>荷重長x1または密着高さx2が自然長x0を超えています。調節して下さい。</source>
        <translation>The loaded length x1 or the solid height x2 exceeds the free length x0. Adjust them.</translation>
    </message>
    <message>
        <source>荷重長x1が密着高さx2を超えています。調節して下さい。</source>
        <translation>The solid height x2 exceeds the loaded length x1. Adjust them.</translation>
    </message>
    <message>
        <source>τ／τaが80%を超えています。各項目を調整下さい。</source>
        <translation>τ/τa exceeds 80%. Adjust the inputs.</translation>
    </message>
    <message>
        <source>縦横比aが範囲外です。各項目を調整下さい。</source>
        <translation>The slenderness a is out of range. Adjust the inputs.</translation>
    </message>
    <message>
        <source>ピッチpが範囲外です。各項目を調整下さい。</source>
        <translation>The pitch p is out of range. Adjust the inputs.</translation>
    </message>
    <message>
        <source>ばね指数cが範囲外です。コイル外径D2、線径dを調節して下さい。</source>
        <translation>The spring index c is out of range. Adjust the outer diameter D2 or the wire diameter d.</translation>
    </message>
    <message>
        <source>有効巻数Naが範囲外です。有効巻数Naを3以上に調整して下さい。</source>
        <translation>The active coils Na are out of range. Make Na 3 or more.</translation>
    </message>
    <message>
        <source>自然長x0が取付長x1または荷重長x2を超えています。調節して下さい。</source>
        <translation>The free length x0 exceeds the installed length x1 or the loaded length x2. Adjust them.</translation>
    </message>
    <message>
        <source>取付長x1が荷重長x2を超えています。調節して下さい。</source>
        <translation>The installed length x1 exceeds the loaded length x2. Adjust them.</translation>
    </message>
    <message>
        <source>τ／τaが64%を超えています。各項目を調整下さい。</source>
        <translation>τ/τa exceeds 64%. Adjust the inputs.</translation>
    </message>
    <message>
        <source>x1 ≦ x0、x2 ≦ x0</source>
        <translation>x1 ≦ x0, x2 ≦ x0</translation>
    </message>
    <message>
        <source>τ／τa ≦ 80 %</source>
        <translation>τ/τa ≦ 80 %</translation>
    </message>
    <message>
        <source>x0 ≦ x1、x0 ≦ x2</source>
        <translation>x0 ≦ x1, x0 ≦ x2</translation>
    </message>
    <message>
        <source>τ／τa ≦ 64 %</source>
        <translation>τ/τa ≦ 64 %</translation>
    </message>
</context>
<context>
    <name>Drawing</name>
    <message>
        <source>名   称</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>アッセン</source>
        <translation>ASSEMBLY</translation>
    </message>
    <message>
        <source>部品コード</source>
        <translation>PARTS CODE</translation>
    </message>
    <message>
        <source>作成日付</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>図   番</source>
        <translation>DRAWING No.</translation>
    </message>
    <message>
        <source>年 月 日</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>訂正記事</source>
        <translation>REVISE</translation>
    </message>
    <message>
        <source>設通No.</source>
        <translation>ECN No.</translation>
    </message>
    <message>
        <source>担当</source>
        <translation>PREPA</translation>
    </message>
    <message>
        <source>適用機種</source>
        <translation>MODEL</translation>
    </message>
    <message>
        <source>員数</source>
        <translation>NUMBER</translation>
    </message>
    <message>
        <source>材   質</source>
        <translation>MATERIAL</translation>
    </message>
    <message>
        <source>板厚</source>
        <translation>THICK</translation>
    </message>
    <message>
        <source>仕   上</source>
        <translation>FINISH</translation>
    </message>
    <message>
        <source>尺度</source>
        <translation>SCALE</translation>
    </message>
    <message>
        <source>発行部門</source>
        <translation>ISSUED BY</translation>
    </message>
    <message>
        <source>設計</source>
        <translation>DESIGN</translation>
    </message>
    <message>
        <source>写図</source>
        <translation>TRACE</translation>
    </message>
    <message>
        <source>検図</source>
        <translation>CHECK</translation>
    </message>
    <message>
        <source>承認</source>
        <translation>APPROVE</translation>
    </message>
    <message>
        <source>1以上4以下</source>
        <translation>1 to 4</translation>
    </message>
    <message>
        <source>4をこえ16以下</source>
        <translation>over 4 to 16</translation>
    </message>
    <message>
        <source>16をこえ63以下</source>
        <translation>over 16 to 63</translation>
    </message>
    <message>
        <source>63をこえ120以下</source>
        <translation>over 63 to 120</translation>
    </message>
    <message>
        <source>120をこえ250以下</source>
        <translation>over 120 to 250</translation>
    </message>
    <message>
        <source>250をこえ400以下</source>
        <translation>over 250 to 400</translation>
    </message>
    <message>
        <source>400～</source>
        <translation>over 400</translation>
    </message>
    <message>
        <source>呼び寸法区分</source>
        <translation>Nominal size</translation>
    </message>
    <message>
        <source>精</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>普</source>
        <translation>Std.</translation>
    </message>
    <message>
        <source>指示なき寸法公差は 普 とする</source>
        <translation>Untoleranced: Std.</translation>
    </message>
    <message>
        <source>テンパー処理</source>
        <translation>Tempered</translation>
    </message>
    <message>
        <source>スプリング要目</source>
        <translation>Spring data</translation>
    </message>
    <message>
        <source>線径</source>
        <translation>Wire dia.</translation>
    </message>
    <message>
        <source>コイル外径</source>
        <translation>Outer dia.</translation>
    </message>
    <message>
        <source>コイル平均径</source>
        <translation>Mean dia.</translation>
    </message>
    <message>
        <source>有効巻数</source>
        <translation>Active coils</translation>
    </message>
    <message>
        <source>自由長</source>
        <translation>Free length</translation>
    </message>
    <message>
        <source>取付長</source>
        <translation>Inst. length</translation>
    </message>
    <message>
        <source>取付荷重</source>
        <translation>Inst. load</translation>
    </message>
    <message>
        <source>荷重長</source>
        <translation>Loaded length</translation>
    </message>
    <message>
        <source>荷重</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>ばね定数</source>
        <translation>Spring rate</translation>
    </message>
    <message>
        <source>初張力</source>
        <translation>Initial tension</translation>
    </message>
    <message>
        <source>コイル内径</source>
        <translation>Inner dia.</translation>
    </message>
    <message>
        <source>密着高さ</source>
        <translation>Solid height</translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <source>見つかりません</source>
        <translation>not found</translation>
    </message>
    <message>
        <source>フォルダです</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>アクセスが許可されていません</source>
        <translation>access denied</translation>
    </message>
    <message>
        <source>文字列の大きさが ﾒﾓ の制限を越えました</source>
        <translation>The file is larger than the data sheet can hold</translation>
    </message>
    <message>
        <source>ディスクの空き容量が不足しています</source>
        <translation>not enough free disk space</translation>
    </message>
    <message>
        <source>読み取り専用です</source>
        <translation>read-only</translation>
    </message>
    <message>
        <source>読み取り専用のファイルシステムです</source>
        <translation>read-only file system</translation>
    </message>
    <message>
        <source>シンボリックリンクが循環しています</source>
        <translation>symbolic link loop</translation>
    </message>
    <message>
        <source>ファイル名が長すぎます</source>
        <translation>file name too long</translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ %1 は開けません</source>
        <translation>Cannot open file %1</translation>
    </message>
    <message>
        <source>出力先 %1 は入力のばねデータファイルと同じファイルです</source>
        <translation>The output %1 is the same file as the input spring data file</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ %1 を作成できません</source>
        <translation>Cannot create file %1</translation>
    </message>
    <message>
        <source>（フォルダが見つかりません）</source>
        <translation> (folder not found)</translation>
    </message>
</context>
<context>
    <name>ForceChart</name>
    <message>
        <source>長さ (mm)</source>
        <translation>Length (mm)</translation>
    </message>
    <message>
        <source>荷重 (%1)</source>
        <translation>Load (%1)</translation>
    </message>
</context>
<context>
    <name>ForceDiagram</name>
    <message>
        <source>座屈 sK</source>
        <translation>buckling sK</translation>
    </message>
</context>
<context>
    <name>HookControls</name>
    <message>
        <source>フックの向き</source>
        <translation>Hooks</translation>
    </message>
    <message>
        <source>異方向</source>
        <translation>Opposite</translation>
    </message>
    <message>
        <source>同方向</source>
        <translation>Same</translation>
    </message>
    <message>
        <source>丸フック</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>Ｕフック等</source>
        <translation>U hooks</translation>
    </message>
</context>
<context>
    <name>MakerExtras</name>
    <message>
        <source>指定なし</source>
        <translation>not specified</translation>
    </message>
    <message>
        <source>右巻</source>
        <translation>right-hand</translation>
    </message>
    <message>
        <source>左巻</source>
        <translation>left-hand</translation>
    </message>
</context>
<context>
    <name>NumberText</name>
    <message>
        <source>%1の「%2」は数値ではありません</source>
        <translation>%1: “%2” is not a number</translation>
    </message>
</context>
<context>
    <name>Particulars</name>
    <message>
        <source>協定による</source>
        <translation>by agreement</translation>
    </message>
    <message>
        <source>巻方向</source>
        <translation>Coiling direction</translation>
    </message>
    <message>
        <source>端部形状</source>
        <translation>End form</translation>
    </message>
    <message>
        <source>フック形状</source>
        <translation>Hooks</translation>
    </message>
    <message>
        <source>表面処理</source>
        <translation>Surface treatment</translation>
    </message>
    <message>
        <source>指定なし</source>
        <translation>not specified</translation>
    </message>
    <message>
        <source>材料</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>線径</source>
        <translation>Wire diameter</translation>
    </message>
    <message>
        <source>コイル外径</source>
        <translation>Outer diameter</translation>
    </message>
    <message>
        <source>コイル平均径</source>
        <translation>Mean diameter</translation>
    </message>
    <message>
        <source>総巻数</source>
        <translation>Total coils</translation>
    </message>
    <message>
        <source>座巻数（各端）</source>
        <translation>End coils (each end)</translation>
    </message>
    <message>
        <source>有効巻数</source>
        <translation>Active coils</translation>
    </message>
    <message>
        <source>自由長</source>
        <translation>Free length</translation>
    </message>
    <message>
        <source>指定長さ</source>
        <translation>Specified length</translation>
    </message>
    <message>
        <source>指定長さのときの荷重</source>
        <translation>Load at the specified length</translation>
    </message>
    <message>
        <source>ばね定数</source>
        <translation>Spring rate</translation>
    </message>
    <message>
        <source>密着高さ（最大）</source>
        <translation>Solid height (max.)</translation>
    </message>
    <message>
        <source>コイル外側面の傾き</source>
        <translation>Inclination of the outer surface</translation>
    </message>
    <message>
        <source>指定長さ x1</source>
        <translation>Specified length x1</translation>
    </message>
    <message>
        <source>第2作動点 xs</source>
        <translation>Second working point xs</translation>
    </message>
    <message>
        <source>密着時 Hs</source>
        <translation>Solid Hs</translation>
    </message>
    <message>
        <source>フック長</source>
        <translation>Hook length</translation>
    </message>
    <message>
        <source>初張力</source>
        <translation>Initial tension</translation>
    </message>
    <message>
        <source>自由長 x0（初張力）</source>
        <translation>Free length x0 (initial tension)</translation>
    </message>
    <message>
        <source>指定長さ x2</source>
        <translation>Specified length x2</translation>
    </message>
    <message>
        <source>許容差の等級</source>
        <translation>Tolerance grade</translation>
    </message>
    <message>
        <source>備考</source>
        <translation>Remarks</translation>
    </message>
</context>
<context>
    <name>PrintAction</name>
    <message>
        <source>印刷を開始できません</source>
        <translation>Cannot start printing</translation>
    </message>
    <message>
        <source>印刷を完了できません</source>
        <translation>Cannot finish printing</translation>
    </message>
</context>
<context>
    <name>Quantity</name>
    <message>
        <source>線径</source>
        <translation>Wire dia.</translation>
    </message>
    <message>
        <source>コイル外径</source>
        <translation>Outer dia.</translation>
    </message>
    <message>
        <source>有効巻数</source>
        <translation>Active coils</translation>
    </message>
    <message>
        <source>巻</source>
        <translation>turns</translation>
    </message>
    <message>
        <source>座巻数</source>
        <translation>End coils</translation>
    </message>
    <message>
        <source>自然長</source>
        <translation>Free length</translation>
    </message>
    <message>
        <source>荷重長</source>
        <translation>Loaded length</translation>
    </message>
    <message>
        <source>横弾性係数</source>
        <translation>Shear modulus</translation>
    </message>
    <message>
        <source>コイル平均径</source>
        <translation>Mean dia.</translation>
    </message>
    <message>
        <source>コイル内径</source>
        <translation>Inner dia.</translation>
    </message>
    <message>
        <source>許容ねじり応力</source>
        <translation>Allowable stress</translation>
    </message>
    <message>
        <source>ばね指数</source>
        <translation>Spring index</translation>
    </message>
    <message>
        <source>ばね定数</source>
        <translation>Spring rate</translation>
    </message>
    <message>
        <source>荷重</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>密着高さ</source>
        <translation>Solid height</translation>
    </message>
    <message>
        <source>最大ねじり応力</source>
        <translation>Torsional stress</translation>
    </message>
    <message>
        <source>τ／τa</source>
        <translation>τ/τa</translation>
    </message>
    <message>
        <source>縦横比</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>ピッチ</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>フック長</source>
        <translation>Hook length</translation>
    </message>
    <message>
        <source>取付長</source>
        <translation>Inst. length</translation>
    </message>
    <message>
        <source>初張力</source>
        <translation>Initial tension</translation>
    </message>
    <message>
        <source>取付荷重</source>
        <translation>Installed load</translation>
    </message>
    <message>
        <source>最大外径</source>
        <translation>Max. outer dia.</translation>
    </message>
    <message>
        <source>最小内径</source>
        <translation>Min. inner dia.</translation>
    </message>
    <message>
        <source>荷重の許容差</source>
        <translation>Load tolerance</translation>
    </message>
    <message>
        <source>第2作動長</source>
        <translation>2nd length</translation>
    </message>
    <message>
        <source>第2荷重</source>
        <translation>2nd load</translation>
    </message>
    <message>
        <source>～</source>
        <translation>to</translation>
    </message>
    <message>
        <source>刻み</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>最大</source>
        <translation>Most</translation>
    </message>
    <message>
        <source>最大自然長</source>
        <translation>Max. length</translation>
    </message>
    <message>
        <source>密着の余裕</source>
        <translation>Solid margin</translation>
    </message>
    <message>
        <source>%1 各</source>
        <translation>%1 each</translation>
    </message>
</context>
<context>
    <name>RealOverflow</name>
    <message>
        <source>浮動小数点数のｵｰﾊﾞｰﾌﾛｰ</source>
        <translation>Floating-point overflow</translation>
    </message>
</context>
<context>
    <name>ReportPages</name>
    <message>
        <source>入力</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>計算結果と設計基準</source>
        <translation>Results and design rules</translation>
    </message>
    <message>
        <source>ばねの形状</source>
        <translation>Shape of the spring</translation>
    </message>
    <message>
        <source>検討の条件: </source>
        <translation>Conditions of the checks: </translation>
    </message>
    <message>
        <source>工学的な検討</source>
        <translation>Engineering checks</translation>
    </message>
    <message>
        <source>荷重と長さの線図</source>
        <translation>Load and length diagram</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>部品コード</source>
        <translation>Part code</translation>
    </message>
    <message>
        <source>図番</source>
        <translation>Drawing no.</translation>
    </message>
    <message>
        <source>ページ</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>材質</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>プログラム</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>項目</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>記号</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>値</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>単位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>設計基準</source>
        <translation>Design rule</translation>
    </message>
    <message>
        <source>判定</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>計算停止</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>検討</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>出典</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>応力はワールの修正係数 %1 を含みます。</source>
        <translation>The stresses include the Wahl factor %1.</translation>
    </message>
    <message>
        <source>注: %1</source>
        <translation>Note: %1</translation>
    </message>
    <message>
        <source>要目表（%1）</source>
        <translation>Particulars (%1)</translation>
    </message>
    <message>
        <source>kgf での値（参考）</source>
        <translation>In kgf (reference)</translation>
    </message>
    <message>
        <source>許容差</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>作動点</source>
        <translation>Working point</translation>
    </message>
    <message>
        <source>長さ mm</source>
        <translation>Length mm</translation>
    </message>
    <message>
        <source>荷重 %1</source>
        <translation>Load %1</translation>
    </message>
    <message>
        <source>たわみ mm</source>
        <translation>Deflection mm</translation>
    </message>
    <message>
        <source>応力 τ %1</source>
        <translation>Stress τ %1</translation>
    </message>
</context>
<context>
    <name>SheetLabel</name>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>部品コード</source>
        <translation>Part code</translation>
    </message>
    <message>
        <source>図番</source>
        <translation>Drawing no.</translation>
    </message>
    <message>
        <source>材質</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>フック形状</source>
        <translation>Hook kind</translation>
    </message>
    <message>
        <source>フックの向き</source>
        <translation>Hook direction</translation>
    </message>
    <message>
        <source>横弾性係数</source>
        <translation>Modulus G</translation>
    </message>
    <message>
        <source>ばね定数</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>荷重長</source>
        <translation>Loaded len.</translation>
    </message>
    <message>
        <source>取付荷重</source>
        <translation>Inst. load</translation>
    </message>
</context>
<context>
    <name>SheetWindow</name>
    <message>
        <source>ファイル</source>
        <translation>File</translation>
    </message>
</context>
<context>
    <name>SpringDesign</name>
    <message>
        <source>当てはまりうるばねが多すぎて調べきれません。荷重の許容差を狭めるか、線径・外径・有効巻数・自然長を限ってください</source>
        <translation>Too many springs could fit to search them all; narrow the load tolerance, or limit the wire, the outer diameter, the active coils or the free length</translation>
    </message>
</context>
<context>
    <name>SpringFile</name>
    <message>
        <source>%1行目のバイト %2 は続く文字と結び付いて別の文字になるため、Shift_JISで保存できません</source>
        <translation>Line %1: the byte %2 would join the character after it into another one, so it cannot be saved in Shift_JIS</translation>
    </message>
    <message>
        <source>%1行目の文字「%2」（%3）はShift_JISで保存できません</source>
        <translation>Line %1: the character “%2” (%3) cannot be saved in Shift_JIS</translation>
    </message>
</context>
<context>
    <name>SpringKind</name>
    <message>
        <source>引張りばね</source>
        <translation>Tension spring</translation>
    </message>
    <message>
        <source>圧縮ばね</source>
        <translation>Compression spring</translation>
    </message>
</context>
<context>
    <name>TensionWindow</name>
    <message>
        <source>引張りばね（荷重計算）</source>
        <translation>Tension spring (loads)</translation>
    </message>
    <message>
        <source>入力項目</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>計算結果</source>
        <translation>Results</translation>
    </message>
</context>
<context>
    <name>Tolerance</name>
    <message>
        <source>ばね指数が表の範囲（4～22）の外です。許容差は受渡当事者間の協定によります</source>
        <translation>The spring index lies outside the table (4 to 22); the tolerance is by agreement between the parties</translation>
    </message>
    <message>
        <source>有効巻数が 3 未満です。許容差は受渡当事者間の協定によります</source>
        <translation>Fewer than 3 active coils; the tolerance is by agreement between the parties</translation>
    </message>
    <message>
        <source>指定長さでのたわみが 4 mm 未満です。荷重の許容差は 4 mm 以上のたわみを前提とします</source>
        <translation>The deflection at the specified length is below 4 mm; the load tolerance assumes at least 4 mm</translation>
    </message>
    <message>
        <source>荷重 P1（長さ x1）</source>
        <translation>Load P1 (at x1)</translation>
    </message>
    <message>
        <source>荷重 P2（長さ x2）</source>
        <translation>Load P2 (at x2)</translation>
    </message>
    <message>
        <source>ばね定数 k</source>
        <translation>Spring rate k</translation>
    </message>
    <message>
        <source>自然長 x0</source>
        <translation>Free length x0</translation>
    </message>
    <message>
        <source>コイル外径 D2</source>
        <translation>Outer diameter D2</translation>
    </message>
    <message>
        <source>コイル外側面の傾き</source>
        <translation>Inclination of the outer surface</translation>
    </message>
    <message>
        <source>総巻数</source>
        <translation>Total coils</translation>
    </message>
    <message>
        <source>1級</source>
        <translation>Grade 1</translation>
    </message>
    <message>
        <source>2級</source>
        <translation>Grade 2</translation>
    </message>
    <message>
        <source>3級</source>
        <translation>Grade 3</translation>
    </message>
    <message>
        <source>%1 以下</source>
        <translation>at most %1</translation>
    </message>
    <message>
        <source>参考値</source>
        <translation>reference</translation>
    </message>
</context>
<context>
    <name>UnitSystem</name>
    <message>
        <source>kgf（従来単位）</source>
        <translation>kgf (the program&apos;s units)</translation>
    </message>
    <message>
        <source>SI（N、N/mm、N/mm²）</source>
        <translation>SI (N, N/mm, N/mm²)</translation>
    </message>
</context>
<context>
    <name>UsageWindow</name>
    <message>
        <source>Helmaro使用方法

【概要】
本ソフトウエアは、技術開発支援の為のばね設計プログラムです。
また、計算結果の保存、図面化もボタンひとつで出力できます。

【使用方法】
１． メイン画面より、目的に合わせて引っ張りばね、または圧縮ばねを選択します。
２． 計算画面の、入力項目をすべて入力することにより、計算結果が得られます。
３． 計算画面の、入力項目外は、図面出力時に名称等を印刷するときに使用します。
     また、ファイル保存時は、ばねの名称が自動的にファイル名となります。
４． 計算後、ファイル、印刷ボタンを押すと、計算結果の一覧が出て、保存、印刷を選択します。
     このとき、数値を変更することができます。

【注意】
本ソフトウエアにて得られた結果は、医療機器等、人命に関わるご使用は絶対にしないでください。

本ソフトウエアを実行した結果について、作者は、いかなるものについても一切の責任を負いません。</source>
        <translation>How to use Helmaro

[What it does]
Helmaro designs cylindrical helical springs of round wire: tension springs
with a hook at each end, and compression springs. Type the dimensions and pick
the wire material; the spring rate, the loads and the torsional stress (with
the Wahl factor) follow at every keystroke, and the first design rule broken
is shown in red under the results. Lengths are in mm, loads in kgf.

[How to use it]
1. In the main window, choose Tension or Compression.
2. Fill in every input of the calculation window; the results follow.
3. Name, part code and drawing number are not needed for the calculation:
   they are printed on the drawing, and the name is proposed as the file name.
4. Press &quot;File, Print&quot; to see the data sheet of all values. There you can
   still change a value, then open, save or print the spring (a drawing, a
   calculation report, or both). Files: .Tsp (tension), .Csp (compression).
5. Design in the main window&apos;s menu searches springs that meet given loads
   and lengths; Checks shows buckling, surge, solid height and hook stresses.
6. File &gt; Language in the main window chooses Japanese or English; the
   choice holds from the next start. Spring files are the same in both.

[Caution]
Never use the results of this software where human life depends on them,
such as in medical devices.

The author accepts no responsibility whatsoever for any result of running
this software.</translation>
    </message>
    <message>
        <source>使用方法</source>
        <translation>Usage</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>helmaro::CalcWindow</name>
    <message>
        <source>工学的な検討(&amp;K)...</source>
        <translation>Engineering chec&amp;ks...</translation>
    </message>
    <message>
        <source>材質</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ,印刷</source>
        <translation>File,
Print</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>helmaro::CandidateTableModel</name>
    <message>
        <source>誤差
%</source>
        <translation>Error
%</translation>
    </message>
    <message>
        <source>質量
g</source>
        <translation>Mass
g</translation>
    </message>
    <message>
        <source>荷重の誤差: 求めた荷重との差の最大</source>
        <translation>Load error: the largest gap from a load asked for</translation>
    </message>
    <message>
        <source>線の質量（フック・座巻を含むおよその値）</source>
        <translation>Wire mass (hooks and end coils included, approximate)</translation>
    </message>
</context>
<context>
    <name>helmaro::ChecksWindow</name>
    <message>
        <source>引張りばねの工学的な検討</source>
        <translation>Tension spring: engineering checks</translation>
    </message>
    <message>
        <source>圧縮ばねの工学的な検討</source>
        <translation>Compression spring: engineering checks</translation>
    </message>
    <message>
        <source>検討の条件</source>
        <translation>Assumptions</translation>
    </message>
    <message>
        <source>検討</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>値</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>単位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>判定</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>端部条件</source>
        <translation>End condition</translation>
    </message>
    <message>
        <source>%1: %2（ν=%3）</source>
        <translation>%1: %2 (ν=%3)</translation>
    </message>
    <message>
        <source>機械の加振振動数。固有振動数がその 13 倍以上かを判定します</source>
        <translation>The machine&apos;s forcing frequency: the natural frequency should be 13 times it or more</translation>
    </message>
    <message>
        <source>一覧の材質はその値。入力した材質は値を入れると座屈を求めます</source>
        <translation>A listed material gives its value; for a material typed in, enter it to check buckling</translation>
    </message>
    <message>
        <source>出典: </source>
        <translation>Source: </translation>
    </message>
    <message>
        <source>
入力: </source>
        <translation>
From: </translation>
    </message>
    <message>
        <source>x1 より短い第2の作動点。そこでの荷重と応力を求め、長さと座屈をそこで判定します</source>
        <translation>A second working point shorter than x1: its load and stress, and the lengths and buckling judged there</translation>
    </message>
    <message>
        <source>一覧の材質はその値。入力した材質は値を入れると固有振動数と質量を求めます。空欄のときは名前から分かる系統の値（SW…・SUP… は鋼、SUS… はステンレス鋼、C… は銅合金）を使います</source>
        <translation>A listed material&apos;s own. For a typed material, enter it to get the natural frequency and the mass; left empty, the family&apos;s that the name shows is used (SW…, SUP…: steel; SUS…: stainless steel; C…: copper alloy).</translation>
    </message>
    <message>
        <source>許容差</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>許容差の値</source>
        <translation>±</translation>
    </message>
    <message>
        <source>注</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>許容差の等級</source>
        <translation>Tolerance grade</translation>
    </message>
    <message>
        <source>JIS B 2704-2/-3 の許容差の等級。図面に等級がなければ 2 級です</source>
        <translation>The tolerance grade of JIS B 2704-2/-3; a drawing without one means grade 2</translation>
    </message>
</context>
<context>
    <name>helmaro::DesignWindow</name>
    <message>
        <source>ばね設計（条件から探す）</source>
        <translation>Spring design (search by requirements)</translation>
    </message>
    <message>
        <source>計算</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>条件を入れて「計算」を押すと、満たすばねを探します。</source>
        <translation>Enter the requirements and press &quot;Search&quot; to find the springs that meet them.</translation>
    </message>
    <message>
        <source>条件が変わりました。「計算」を押すと探し直します。（表のばねは前の条件のものです）</source>
        <translation>The requirements have changed. Press &quot;Search&quot; to search again (the table shows the springs of the previous requirements).</translation>
    </message>
    <message>
        <source>条件を満たすばねはありません。最も多くのばねを外した条件: </source>
        <translation>No spring meets the requirements. What excluded the most springs: </translation>
    </message>
    <message>
        <source>条件を満たすばね %1 件（%2に選んだ %3 件を%4に表示）。選んで「開く」で計算画面に移します。</source>
        <translation>%1 springs meet the requirements (the first %3 by %2, shown by %4). Choose one and press &quot;Open&quot; to take it to its calculation window.</translation>
    </message>
    <message>
        <source>条件を満たすばね %1 件（%2に %3 件を表示）。選んで「開く」で計算画面に移します。</source>
        <translation>%1 springs meet the requirements (the first %3 by %2 shown). Choose one and press &quot;Open&quot; to take it to its calculation window.</translation>
    </message>
    <message>
        <source>条件を満たすばね %1 件（%2）。選んで「開く」で計算画面に移します。</source>
        <translation>%1 springs meet the requirements (%2). Choose one and press &quot;Open&quot; to take it to its calculation window.</translation>
    </message>
</context>
<context>
    <name>helmaro::MainWindow</name>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>使用方法</source>
        <translation>Usage</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About</translation>
    </message>
    <message>
        <source>引張りばね</source>
        <translation>Tension</translation>
    </message>
    <message>
        <source>圧縮ばね</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>終了(&amp;C)</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>設計(&amp;D)</source>
        <translation>&amp;Design</translation>
    </message>
    <message>
        <source>条件からばねを探す(&amp;S)...</source>
        <translation>&amp;Search for springs...</translation>
    </message>
    <message>
        <source>引張りばねの工学的な検討(&amp;T)...</source>
        <translation>&amp;Tension spring checks...</translation>
    </message>
    <message>
        <source>圧縮ばねの工学的な検討(&amp;C)...</source>
        <translation>&amp;Compression spring checks...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;A)</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>使用方法(&amp;H)</source>
        <translation>&amp;Usage</translation>
    </message>
    <message>
        <source>言語(&amp;L)</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>表示の言語は、次に Helmaro を起動したときから変わります。</source>
        <translation>The language changes the next time Helmaro starts.</translation>
    </message>
    <message>
        <source>単位(&amp;U)</source>
        <translation>&amp;Units</translation>
    </message>
</context>
<context>
    <name>helmaro::MakerExtrasDialog</name>
    <message>
        <source>材料記号</source>
        <translation>Designation</translation>
    </message>
    <message>
        <source>JIS の記号と種類（SWP-B、SUS304-WPB など）。空欄ではデータの材質を使います</source>
        <translation>The JIS symbol with its grade (SWP-B, SUS304-WPB, ...); empty: the material of the data</translation>
    </message>
    <message>
        <source>巻方向</source>
        <translation>Coiling</translation>
    </message>
    <message>
        <source>表面処理</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>備考</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>製作項目</source>
        <translation>Maker&apos;s items</translation>
    </message>
</context>
<context>
    <name>helmaro::SheetWindow</name>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>図面(&amp;D)</source>
        <translation>&amp;Drawing</translation>
    </message>
    <message>
        <source>計算書(&amp;R)</source>
        <translation>Calculation &amp;report</translation>
    </message>
    <message>
        <source>図面と計算書(&amp;B)</source>
        <translation>&amp;Both</translation>
    </message>
    <message>
        <source>図面を描けません: %1</source>
        <translation>cannot draw the drawing: %1</translation>
    </message>
    <message>
        <source>材料記号、巻方向、表面処理、備考（ばねのファイルの横に保存します）</source>
        <translation>Designation, coiling direction, surface treatment, remarks (saved beside the spring file)</translation>
    </message>
    <message>
        <source>ばねのファイルは保存しましたが、製作項目を保存できません: %1</source>
        <translation>The spring file was saved, but not its maker&apos;s items: %1</translation>
    </message>
    <message>
        <source>製作...</source>
        <translation>Maker...</translation>
    </message>
</context>
</TS>
