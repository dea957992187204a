/*
 * Builds a MIME message from an Email and sends it over SMTP through a Transferencia. Send parses
 * and checks the addresses before it sets up the transfer, so a bad address costs no connection.
 * It then sets the account, the envelope and the headers, and hands over a tree of parts: the
 * body, the attachments from memory, then the files. The envelope decides who receives the
 * message, while the headers are what the reader sees.
 */
#include "dfe/net/mail.h"

#include "base/arquivos.h"
#include "dfe/net/http.h"
#include "dfe/net/transferencia.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QUuid>

namespace velvora::net {
namespace {

using Mime = std::unique_ptr<curl_mime, decltype(&curl_mime_free)>;

/// The bare address of "a@b", or of "Nome <a@b>", between angle brackets.
QByteArray Caixa(const QString& endereco)
{
    // The optional prefix up to "<" takes in a display name, so "Nome <a@b>" yields a@b. The
    // address itself may hold no blank, no angle bracket and no second "@".
    static const QRegularExpression forma(R"(^(?:.*<)?([^\s<>@]+@[^\s<>@]+)>?\z)");
    const auto achado = forma.match(endereco.trimmed());
    if (!achado.hasMatch())
        throw ErroDeRede(QString("Endereço de e-mail inválido: \"%1\"").arg(endereco));
    return '<' + achado.captured(1).toUtf8() + '>';
}

QByteArrayList Caixas(const QStringList& enderecos)
{
    QByteArrayList caixas;
    for (const QString& endereco : enderecos) {
        // Blank entries are skipped rather than refused, so a list of nothing but blanks comes
        // back empty; Send tests for that in the main recipients.
        if (!endereco.trimmed().isEmpty())
            caixas << Caixa(endereco);
    }
    return caixas;
}

/// RFC 2047 encoded words, which may hold at most 75 bytes each and must not split a character.
QByteArray TextoDeCabecalho(const QString& texto)
{
    // A character takes up to 4 bytes in UTF-8, so 11 take 44, which Base64 turns into 60. With
    // the 12 bytes of "=?UTF-8?B?" and "?=" a word has at most 72; twelve characters could reach
    // 76.
    constexpr qsizetype kCaracteresPorPalavra = 11;
    static const QRegularExpression simples(R"(^[A-Za-z0-9 _-]*\z)");
    if (simples.match(texto).hasMatch())
        return texto.toLatin1();

    // UTF-32 has one unit per code point, so cutting by index cannot split a surrogate pair.
    const auto caracteres = texto.toStdU32String();
    QByteArrayList palavras;
    for (size_t i = 0; i < caracteres.size(); i += kCaracteresPorPalavra) {
        const QString trecho = QString::fromStdU32String(caracteres.substr(i, kCaracteresPorPalavra));
        palavras << "=?UTF-8?B?" + trecho.toUtf8().toBase64() + "?=";
    }
    // Readers drop the blank between two adjacent encoded words, so it does not show in the text.
    return palavras.join(' ');
}

curl_mimepart* AdicionarParte(curl_mime* mime, const QByteArray& conteudo, const char* tipo)
{
    curl_mimepart* parte = Libcurl::Carregada().mime_addpart(mime);
    // libcurl copies the content, and the type and file name too, so callers may pass temporaries.
    Libcurl::Carregada().mime_data(parte, conteudo.constData(), static_cast<size_t>(conteudo.size()));
    Libcurl::Carregada().mime_type(parte, tipo);
    Libcurl::Carregada().mime_encoder(parte, "base64");
    return parte;
}

void AdicionarCorpo(CURL* curl, curl_mime* mime, const QString& corpo)
{
    const QString simples = RetirarTagsHtml(corpo);
    // Text that tag removal leaves unchanged goes out as plain text alone.
    if (simples == corpo) {
        AdicionarParte(mime, corpo.toUtf8(), "text/plain; charset=utf-8");
        return;
    }
    curl_mime* alternativas = Libcurl::Carregada().mime_init(curl);
    // The order matters: in multipart/alternative the preferred form comes last.
    AdicionarParte(alternativas, simples.toUtf8(), "text/plain; charset=utf-8");
    AdicionarParte(alternativas, corpo.toUtf8(), "text/html; charset=utf-8");
    curl_mimepart* parte = Libcurl::Carregada().mime_addpart(mime);
    // The parent part now owns the alternatives and frees them with the whole tree.
    Libcurl::Carregada().mime_subparts(parte, alternativas);
    Libcurl::Carregada().mime_type(parte, "multipart/alternative");
}

void Anexar(curl_mime* mime, const Anexo& anexo)
{
    // The type comes from the name's extension alone, since an attachment from memory has no file
    // to inspect.
    const QString tipo = QMimeDatabase().mimeTypeForFile(anexo.Nome, QMimeDatabase::MatchExtension).name();
    curl_mimepart* parte = AdicionarParte(mime, anexo.Conteudo, tipo.toLatin1().constData());
    Libcurl::Carregada().mime_filename(parte, anexo.Nome.simplified().toUtf8().constData());
}

Mime MontarConteudo(CURL* curl, const Email& email)
{
    Mime mime(Libcurl::Carregada().mime_init(curl), Libcurl::Carregada().mime_free);
    AdicionarCorpo(curl, mime.get(), email.Mensagem.join("\r\n"));
    for (const Anexo& anexo : email.Anexos)
        Anexar(mime.get(), anexo);
    for (const QString& caminho : email.ArquivosAnexos)
        Anexar(mime.get(), {QFileInfo(caminho).fileName(), LerArquivo(caminho)});
    return mime;
}

} // namespace

QStringList SepararEnderecos(const QString& lista)
{
    const QChar separador = lista.contains(';') ? ';' : ',';
    QStringList enderecos{QString()};
    bool entreAspas = false;
    for (const QChar c : lista) {
        // Each quote flips the state: in "Setor, Filial" <a@b>, c@d only the second comma splits.
        // The quotes stay in the text, and Caixa drops them with the name.
        entreAspas ^= c == '"';
        if (c == separador && !entreAspas)
            enderecos << QString();
        else
            enderecos.last() += c;
    }
    for (QString& endereco : enderecos)
        endereco = endereco.trimmed();
    enderecos.removeAll(QString());
    return enderecos;
}

void TVEVaMail::Send(const Email& email) const
{
    if (Host.trimmed().isEmpty())
        throw ErroDeRede("O servidor de e-mail (SMTP) não foi configurado.");
    const QByteArrayList para = Caixas(SepararEnderecos(email.Para));
    const QByteArrayList copias = Caixas(email.CC);
    if (para.isEmpty())
        throw ErroDeRede("Nenhum destinatário de e-mail foi informado.");
    // Without From, the user name must itself be an address, or Caixa throws.
    const QByteArray remetente = Caixa(From.isEmpty() ? Username : From);

    // The Message-ID borrows the sender's box from its "@" on: "<a@b>" gives "@b>", which supplies
    // both the domain and the closing bracket. Trimming removes the leading blank when there is no
    // FromName.
    QByteArrayList cabecalhos{
        "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1(),
        "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::Id128) + remetente.mid(remetente.indexOf('@')),
        "From: " + (TextoDeCabecalho(FromName) + ' ' + remetente).trimmed(),
        "To: " + para.join(", "),
        "Subject: " + TextoDeCabecalho(email.Assunto),
    };
    if (!copias.isEmpty())
        cabecalhos << "Cc: " + copias.join(", ");
    if (ReadingConfirmation)
        cabecalhos << "Disposition-Notification-To: " + remetente;

    const QString porta = Port.trimmed().isEmpty() ? QString() : ':' + Port.trimmed();
    Transferencia transferencia((SetSSL ? "smtps://" : "smtp://") + Host.trimmed() + porta, "smtp,smtps", Conexao);
    if (SetTLS)
        transferencia.Opcao(CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    if (!Username.isEmpty()) {
        transferencia.OpcaoTexto(CURLOPT_USERNAME, Username);
        transferencia.OpcaoTexto(CURLOPT_PASSWORD, Password);
    }
    transferencia.Opcao(CURLOPT_MAIL_FROM, remetente.constData());
    // The copies belong in the envelope too, as a Cc header by itself delivers nothing.
    transferencia.OpcaoLista(CURLOPT_MAIL_RCPT, para + copias);
    transferencia.OpcaoLista(CURLOPT_HTTPHEADER, cabecalhos);

    // libcurl reads this tree during the transfer but does not own it, so it must live until
    // Executar returns.
    const Mime conteudo = MontarConteudo(transferencia.Curl(), email);
    transferencia.Opcao(CURLOPT_MIMEPOST, conteudo.get());
    transferencia.Executar();
}

} // namespace velvora::net
