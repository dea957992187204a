// Text on its way into XML and out of it. Whole documents are UTF-8 bytes; values are QString.
#pragma once

#include <QByteArray>
#include <QString>

namespace velvora::dfe {

inline constexpr const char* kDeclaracaoUtf8 = R"(<?xml version="1.0" encoding="UTF-8"?>)";

struct FiltroDeTexto {
    bool RetirarAcentos = true;
    bool RetirarEspacos = true; ///< Runs of blanks become one...
    /// ...unless that leaves the text shorter than this, the least that its field takes: then they stay as they were.
    int Minimo = 0;
};

/// A value fit for an element: escaped and trimmed, with ";" for each line break and a blank for any other control.
QString FiltrarTextoXML(QString texto, FiltroDeTexto filtro = {});

/// Resolves, in one pass, the predefined and the numeric references and the named accented letters ("&ccedil;").
QString ResolverReferencias(const QString& texto);

/// The same over a whole document that came escaped inside another.
QByteArray DesescaparDocumento(const QByteArray& escapado);

/// Without a byte-order mark and the XML declaration, as a document must be to go inside another.
QByteArray RetirarDeclaracao(const QByteArray& xml);

/// In UTF-8 (from Windows-1252 when it is not valid as such) under a declaration that says so. Nothing else changes.
QByteArray ComDeclaracaoUtf8(const QByteArray& xml);

/// `<nome atributos>conteudo</nome>`, with the content as it is given: escaped, or a document of its own.
QByteArray Elemento(const QByteArray& nome, const QByteArray& conteudo, const QByteArray& atributos = {});

/// Between the first `inicio` and the next `fim`; empty when either is missing.
QByteArray RetornarConteudoEntre(const QByteArray& texto, QByteArrayView inicio, QByteArrayView fim);

bool XmlEstaAssinado(const QByteArray& xml);

/// A street number, trimmed; with `ajustar`, one of digits alone is padded with zeros to three.
QString ExecutarAjusteTagNro(bool ajustar, const QString& nro);

} // namespace velvora::dfe
