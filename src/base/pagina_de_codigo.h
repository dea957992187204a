// The code pages of fiscal files and printers. Encode first, then measure, cut or pad.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace velvora {

/// Each value is the page's customary number.
enum class PaginaDeCodigo {
    Cp437 = 437,
    Cp850 = 850,
    Cp852 = 852,
    Cp860 = 860,
    Windows1252 = 1252,
    Latin1 = 28591,
    Utf8 = 65001,
};

std::optional<PaginaDeCodigo> PaginaDeNumero(int numero);

/// A character that the page lacks becomes "?".
QByteArray Codificar(QStringView texto, PaginaDeCodigo pagina = PaginaDeCodigo::Windows1252);
/// The same bytes added to a buffer.
void AcrescentarCodificado(QByteArray& destino, QStringView texto, PaginaDeCodigo pagina = PaginaDeCodigo::Windows1252);
/// The same bytes written where there is room for texto.size() of them; gives their end. Not for UTF-8.
char* CodificarEm(char* destino, QStringView texto, PaginaDeCodigo pagina = PaginaDeCodigo::Windows1252);
QString Decodificar(QByteArrayView bytes, PaginaDeCodigo pagina = PaginaDeCodigo::Windows1252);

/// For files that people edit: UTF-8 (with or without its mark) when the bytes are valid as such, else Windows-1252.
QString DecodificarDetectando(QByteArrayView bytes);

} // namespace velvora
