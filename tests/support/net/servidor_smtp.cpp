#include "support/net/servidor_smtp.h"

namespace velvora::test {
namespace {

QByteArray EnderecoDe(const QByteArray& comando)
{
    const qsizetype inicio = comando.indexOf('<') + 1;
    return comando.mid(inicio, comando.indexOf('>') - inicio);
}

QByteArray Autenticar(Canal& canal, EmailRecebido& email)
{
    canal.Escrever("334 \r\n");
    const QByteArrayList credenciais = QByteArray::fromBase64(canal.LerLinha().value_or("")).split('\0');
    email.Usuario = credenciais.value(1);
    return credenciais.value(2) == ServidorSmtp::kSenha ? "235 ok" : "535 wrong password";
}

} // namespace

QByteArray EmailRecebido::Cabecalho(const QByteArray& nome) const
{
    for (const QByteArray& linha : Dados.left(Dados.indexOf("\r\n\r\n")).split('\n')) {
        if (linha.startsWith(nome + ':'))
            return linha.mid(nome.size() + 1).trimmed();
    }
    return {};
}

QByteArray EmailRecebido::Parte(const QByteArray& trecho) const
{
    const qsizetype achado = Dados.indexOf(trecho, Dados.indexOf("\r\n\r\n"));
    if (achado < 0)
        return {};
    const qsizetype inicio = Dados.indexOf("\r\n\r\n", achado);
    return QByteArray::fromBase64(Dados.mid(inicio, Dados.indexOf("\r\n--", inicio) - inicio));
}

ServidorSmtp::ServidorSmtp(Seguranca seguranca)
    : seguranca_(seguranca), tls_(ContextoTls(AutoridadeDeTeste::Padrao(), false)),
      escuta_([this](Canal& canal) { Atender(canal); })
{
}

std::vector<EmailRecebido> ServidorSmtp::Recebidos() const
{
    const std::lock_guard guarda(trava_);
    return recebidos_;
}

void ServidorSmtp::Atender(Canal& canal)
{
    if (seguranca_ == Seguranca::Tls && !canal.IniciarTls(tls_.get()))
        return;
    canal.Escrever("220 teste\r\n");
    EmailRecebido email;
    while (const auto comando = canal.LerLinha()) {
        canal.Escrever(Executar(*comando, canal, email) + "\r\n");
        if (*comando == "STARTTLS" && !canal.IniciarTls(tls_.get()))
            return;
    }
}

QByteArray ServidorSmtp::Executar(const QByteArray& comando, Canal& canal, EmailRecebido& email)
{
    if (comando.startsWith("EHLO")) {
        const bool ofereceTls = seguranca_ == Seguranca::StartTls && !canal.Cifrado();
        return QByteArray("250-teste\r\n") + (ofereceTls ? "250-STARTTLS\r\n" : "") + "250 AUTH PLAIN";
    }
    if (comando == "STARTTLS")
        return "220 go ahead";
    if (comando == "AUTH PLAIN")
        return Autenticar(canal, email);
    if (comando.startsWith("MAIL FROM")) {
        email.Remetente = EnderecoDe(comando);
        return "250 ok";
    }
    if (comando.startsWith("RCPT TO")) {
        email.Destinatarios << EnderecoDe(comando);
        return email.Destinatarios.last().startsWith("recusado") ? "550 no such user" : "250 ok";
    }
    if (comando == "DATA")
        return ReceberDados(canal, email);
    return comando == "QUIT" ? "221 bye" : "500 unknown command";
}

QByteArray ServidorSmtp::ReceberDados(Canal& canal, EmailRecebido& email)
{
    canal.Escrever("354 go ahead\r\n");
    for (auto linha = canal.LerLinha(); linha && *linha != "."; linha = canal.LerLinha())
        email.Dados += *linha + "\r\n";
    email.Cifrado = canal.Cifrado();
    const std::lock_guard guarda(trava_);
    recebidos_.push_back(email);
    return "250 accepted";
}

} // namespace velvora::test
