/*
 * Draws a plain blue picture with centred white text and saves it as a file, for scenes that need
 * a logo on disk. A folder or file that can't be written ends in an Erro, so the path returned is
 * that of a saved picture.
 */
#include "gallery/cenas/logo_de_exemplo.h"

#include "base/erro.h"

#include <QDir>
#include <QPainter>

namespace velvora::galeria {

QImage LogoDeExemplo(QSize tamanho, const QString& texto)
{
    QImage logo(tamanho, QImage::Format_RGB32);
    logo.fill(QColor(20, 80, 150));
    QPainter pintor(&logo);
    pintor.setPen(Qt::white);
    QFont fonte("Liberation Sans");
    fonte.setBold(true);
    // The text takes three eighths of the height, in whole pixels: 80 gives 30, and 60 gives 22
    // because the half is dropped. The width plays no part, so a long text in a narrow picture is
    // cut off.
    fonte.setPixelSize(tamanho.height() * 3 / 8);
    pintor.setFont(fonte);
    pintor.drawText(logo.rect(), Qt::AlignCenter, texto);
    return logo;
}

QString SalvaLogoDeExemplo(const QString& pasta, const QString& arquivo, QSize tamanho, const QString& texto)
{
    const QString caminho = QDir(pasta).filePath(arquivo);
    // The folder is made first because saving an image doesn't create it; mkpath also succeeds
    // when it already exists. The picture format follows from the suffix of the file name.
    if (!QDir().mkpath(pasta) || !LogoDeExemplo(tamanho, texto).save(caminho))
        throw Erro("Não foi possível gravar o logotipo de exemplo em " + caminho);
    return caminho;
}

} // namespace velvora::galeria
