// The one safe way in which this folder uses libxml2. Private to it.
#pragma once

#include "dfe/seguranca/dono.h"
#include "dfe/seguranca/erros_do_libxml.h"

#include <QStringList>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <string_view>

namespace velvora::dfe::libxml {

using Documento = Dono<xmlDoc, &xmlFreeDoc>;

/// The existing file that has this path, its name in any case; empty when there is none.
QString LocalizarSemCaixa(const QString& caminho);

/// Starts the library, with the network out of its reach. Safe to call again.
void Iniciar();

/// Gathers the library's errors while it lives, in place of their going to the console, each said in Portuguese
/// with the line and column where it was found.
class ColetorDeErros {
public:
    explicit ColetorDeErros(Origem origem = {});
    ~ColetorDeErros();
    Q_DISABLE_COPY_MOVE(ColetorDeErros)

    /// A schema's complaint raised while `parser` reads the document is placed where the parser then stands, at the
    /// line and column that its own errors would name: the validator of a stream knows no place of its own.
    void Acompanhar(const xmlParserCtxt* parser) { parser_ = parser; }
    /// From now on, the places are the file's as `origem` says.
    void Situar(Origem origem) { origem_ = origem; }

    QString Texto() const { return mensagens_.join("\r\n"); }
    bool Vazio() const { return mensagens_.isEmpty(); }
    /// Whether the text itself was found wrong, beside what a schema says of it.
    bool NaLeitura() const { return naLeitura_; }

private:
    static void Receber(void* coletor, xmlErrorPtr erro);

    Origem origem_;
    const xmlParserCtxt* parser_ = nullptr;
    QStringList mensagens_;
    bool naLeitura_ = false;
};

/// Throws for a text that is not well formed, and for one with a DOCTYPE: no fiscal document has one, and it is
/// what lets a text bring in outside content.
Documento Analisar(const QByteArray& xml);

inline const xmlChar* ParaXml(const char* texto)
{
    return reinterpret_cast<const xmlChar*>(texto);
}

inline const char* DeXml(const xmlChar* texto)
{
    return reinterpret_cast<const char*>(texto);
}

/// The text inside an element or an attribute.
QByteArray TextoDe(const xmlNode* no);

/// The first element at or under `raiz` with that name, in any case and under any prefix.
xmlNode* ProcurarElemento(xmlNode* raiz, std::string_view nome);

} // namespace velvora::dfe::libxml
