// Sending mail over SMTP.
#pragma once

#include "dfe/net/conexao.h"

#include <QStringList>

#include <vector>

namespace velvora::net {

struct Anexo {
    QString Nome;
    QByteArray Conteudo;
};

struct Email {
    QString Para; ///< Addresses separated by ";" or, when it holds none, by ",".
    QString Assunto;
    QStringList Mensagem;       ///< Lines of plain text or of HTML; HTML goes with a plain alternative.
    QStringList CC;             ///< One address a line.
    std::vector<Anexo> Anexos;  ///< Attached first, from memory.
    QStringList ArquivosAnexos; ///< Then these files.
};

/// An SMTP account.
class TVEVaMail {
public:
    QString Host, Port, Username, Password;
    QString From, FromName;
    bool SetSSL = false; ///< TLS from the first byte (usually port 465).
    bool SetTLS = false; ///< STARTTLS, without which nothing is sent (usually port 587).
    bool ReadingConfirmation = false;
    OpcoesDeConexao Conexao;

    /// Returns once the server has accepted the message for every recipient; else throws.
    void Send(const Email& email) const;
};

/// Splits a list of recipients as Email::Para describes; a separator between double quotes does not count.
QStringList SepararEnderecos(const QString& lista);

} // namespace velvora::net
