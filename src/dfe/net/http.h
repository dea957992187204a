// Blocking HTTP and HTTPS requests. A transfer that fails throws ErroDeRede; an answer of any status is returned.
#pragma once

#include "dfe/net/conexao.h"

#include <QByteArrayList>

namespace velvora::net {

inline constexpr int kHttpSucesso = 200;

struct RespostaHttp {
    int Codigo = 0;
    QByteArray TipoDoConteudo;
    QByteArray Corpo;

    /// The body as text: UTF-8 when it is valid as such, else Windows-1252.
    QString Texto() const;
    /// The start of its words, for an error message.
    QString Resumo() const;
};

/// Follows redirects. `cabecalhos` are whole lines: "Accept: text/xml".
RespostaHttp HttpGet(const QString& url, const OpcoesDeConexao& opcoes = {}, const QByteArrayList& cabecalhos = {});

/// Never follows a redirect, so that a document goes only to the address that was configured.
RespostaHttp HttpPost(const QString& url, const QByteArray& corpo, const QByteArray& tipoDoConteudo,
                      const OpcoesDeConexao& opcoes = {}, const QByteArrayList& cabecalhos = {});

/// Returns the answer when its status is 200; else throws ErroDeRede with the status, the address (without its
/// query, which may hold a token) and the start of the answer's text.
RespostaHttp ExigirSucesso(RespostaHttp resposta, const QString& url);

/// Percent-encodes a value for a query or a form body.
QString CodificarParaUrl(const QString& valor);

/// The words of an HTML text without its tags, scripts and styles.
QString RetirarTagsHtml(const QString& html);

} // namespace velvora::net
