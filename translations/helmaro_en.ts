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
        <translation>Drawing no.</translation>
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
        <translation>Young&apos;s modulus E</translation>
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
        <translation>U hook loop radius</translation>
    </message>
    <message>
        <source>mm（U フックのとき）</source>
        <translation>mm (U hooks only)</translation>
    </message>
    <message>
        <source>加振振動数</source>
        <translation>Forcing frequency</translation>
    </message>
    <message>
        <source>Hz（空欄: なし）</source>
        <translation>Hz (blank: none)</translation>
    </message>
    <message>
        <source>密度</source>
        <translation>Density</translation>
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
    <name>Quantity</name>
    <message>
        <source>線径</source>
        <translation>Wire diameter</translation>
    </message>
    <message>
        <source>コイル外径</source>
        <translation>Outer diameter</translation>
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
        <source>Nt 各</source>
        <translation>Nt each</translation>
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
        <translation>Mean diameter</translation>
    </message>
    <message>
        <source>コイル内径</source>
        <translation>Inner diameter</translation>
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
        <translation>Max. torsional stress</translation>
    </message>
    <message>
        <source>τ／τa</source>
        <translation>τ/τa</translation>
    </message>
    <message>
        <source>縦横比</source>
        <translation>Slenderness</translation>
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
        <translation>Installed length</translation>
    </message>
    <message>
        <source>初張力</source>
        <translation>Initial tension</translation>
    </message>
    <message>
        <source>取付荷重</source>
        <translation>Installed load</translation>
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
        <source>横弾性係数 (kgf/mm2)</source>
        <translation>Shear modulus (kgf/mm2)</translation>
    </message>
    <message>
        <source>線径 d (mm)</source>
        <translation>Wire diameter d (mm)</translation>
    </message>
    <message>
        <source>コイル外径 D2 (mm)</source>
        <translation>Outer diameter D2 (mm)</translation>
    </message>
    <message>
        <source>有効巻数 Na (巻)</source>
        <translation>Active coils Na (turns)</translation>
    </message>
    <message>
        <source>座巻数 Nt (巻)</source>
        <translation>End coils Nt (turns)</translation>
    </message>
    <message>
        <source>自然長 x0 (mm)</source>
        <translation>Free length x0 (mm)</translation>
    </message>
    <message>
        <source>荷重長 x1 (mm)</source>
        <translation>Loaded length x1 (mm)</translation>
    </message>
    <message>
        <source>コイル平均径 Dm (mm)</source>
        <translation>Mean diameter Dm (mm)</translation>
    </message>
    <message>
        <source>コイル内径 D1 (mm)</source>
        <translation>Inner diameter D1 (mm)</translation>
    </message>
    <message>
        <source>密着高さ x2 (mm)</source>
        <translation>Solid height x2 (mm)</translation>
    </message>
    <message>
        <source>荷重 P1 (kgf)</source>
        <translation>Load P1 (kgf)</translation>
    </message>
    <message>
        <source>ばね定数 k (kgf/mm)</source>
        <translation>Spring rate k (kgf/mm)</translation>
    </message>
    <message>
        <source>取付長 x1 (mm)</source>
        <translation>Installed length x1 (mm)</translation>
    </message>
    <message>
        <source>荷重長 x2 (mm)</source>
        <translation>Loaded length x2 (mm)</translation>
    </message>
    <message>
        <source>フック形状</source>
        <translation>Hook kind</translation>
    </message>
    <message>
        <source>フック長 U1 (mm)</source>
        <translation>Hook length U1 (mm)</translation>
    </message>
    <message>
        <source>フック長 U2 (mm)</source>
        <translation>Hook length U2 (mm)</translation>
    </message>
    <message>
        <source>フックの向き</source>
        <translation>Hook direction</translation>
    </message>
    <message>
        <source>取付荷重 P1 (kgf)</source>
        <translation>Installed load P1 (kgf)</translation>
    </message>
    <message>
        <source>荷重 P2 (kgf)</source>
        <translation>Load P2 (kgf)</translation>
    </message>
    <message>
        <source>初張力 P0 (kgf)</source>
        <translation>Initial tension P0 (kgf)</translation>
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
        <source>Na
巻</source>
        <translation>Na
turns</translation>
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
        <source>有効巻数</source>
        <translation>Active coils</translation>
    </message>
    <message>
        <source>自然長</source>
        <translation>Free length</translation>
    </message>
    <message>
        <source>第2の作動点 x2 での荷重</source>
        <translation>Load at the second working point x2</translation>
    </message>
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
        <source>一覧の材質はその値。入力した材質は値を入れると固有振動数と質量を求めます</source>
        <translation>A listed material gives its value; for a material typed in, enter it for the natural frequency and the mass</translation>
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
        <translation>Enter the requirements and press "Search" to find the springs that meet them.</translation>
    </message>
    <message>
        <source>条件が変わりました。「計算」を押すと探し直します。（表のばねは前の条件のものです）</source>
        <translation>The requirements have changed. Press "Search" to search again (the table shows the springs of the previous requirements).</translation>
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
        <translation>Tension spring</translation>
    </message>
    <message>
        <source>圧縮ばね</source>
        <translation>Compression spring</translation>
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
</context>
<context>
    <name>helmaro::Result</name>
    <message>
        <source>条件を満たすばねはありません。最も多くのばねを外した条件: </source>
        <translation>No spring meets the requirements. What excluded the most springs: </translation>
    </message>
    <message>
        <source>条件を満たすばね %1 件</source>
        <translation>%1 springs meet the requirements</translation>
    </message>
    <message>
        <source>（%1に %2 件を表示）</source>
        <translation> (the first %2 by %1 shown)</translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation> (by %1)</translation>
    </message>
    <message>
        <source>。選んで「開く」で計算画面に移します。</source>
        <translation>. Choose one and press "Open" to take it to its calculation window.</translation>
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
</context>
</TS>
