// A loopback SMTP server that keeps the messages it accepts. It refuses recipients whose address starts with
// "recusado", and any password but kSenha.
#pragma once

#include "support/net/escuta.h"

#include <QByteArrayList>

#include <mutex>
#include <vector>

namespace velvora::test {

struct EmailRecebido {
    QByteArray Usuario;
    QByteArray Remetente;
    QByteArrayList Destinatarios;
    QByteArray Dados; ///< Headers and MIME body as sent.
    bool Cifrado = false;

    QByteArray Cabecalho(const QByteArray& nome) const;

    /// The decoded content of the first MIME part whose headers hold `trecho`: a file name or "text/plain".
    QByteArray Parte(const QByteArray& trecho) const;
};

class ServidorSmtp {
public:
    enum class Seguranca { Nenhuma, StartTls, Tls };
    static constexpr const char* kSenha = "senha-do-email";

    explicit ServidorSmtp(Seguranca seguranca = Seguranca::Nenhuma);

    QString Host() const { return "127.0.0.1"; }
    QString Porta() const { return QString::number(escuta_.Porta()); }
    std::vector<EmailRecebido> Recebidos() const;

private:
    void Atender(Canal& canal);
    QByteArray Executar(const QByteArray& comando, Canal& canal, EmailRecebido& email);
    QByteArray ReceberDados(Canal& canal, EmailRecebido& email);

    Seguranca seguranca_;
    std::shared_ptr<ssl_ctx_st> tls_;
    mutable std::mutex trava_;
    std::vector<EmailRecebido> recebidos_;
    Escuta escuta_;
};

} // namespace velvora::test
