<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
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
</context>
</TS>
