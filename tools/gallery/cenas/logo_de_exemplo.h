// Invented pictures for the logo boxes of the prints, so that the gallery shows where a logo goes and how it
// fits. They are drawn when the scene runs and stand for no real company or bank.
#pragma once

#include <QImage>

namespace velvora::galeria {

QImage LogoDeExemplo(QSize tamanho, const QString& texto);

/// Saves the picture in `pasta` and returns the file's path.
QString SalvaLogoDeExemplo(const QString& pasta, const QString& arquivo, QSize tamanho, const QString& texto);

} // namespace velvora::galeria
