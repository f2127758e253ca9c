// SPDX-License-Identifier: MIT
#include "assets/Gb2312.h"

#include "assets/AssetError.h"

#include <QCoreApplication>
#include <QStringDecoder>

QString decodeGb2312Pairs(QByteArrayView pairs, const QString& what) {
    QStringDecoder decoder("GBK");
    if (!decoder.isValid())
        throw AssetError(
            QCoreApplication::translate("AssetError", "%1：系统缺少 GBK 解码器").arg(what));
    QString text = decoder.decode(pairs);
    if (decoder.hasError() || text.size() != pairs.size() / 2)
        throw AssetError(QCoreApplication::translate("AssetError", "%1：GBK 解码失败").arg(what));
    return text;
}
