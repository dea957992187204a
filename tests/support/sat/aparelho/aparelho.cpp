// Plays a SAT device behind its maker's library. It shares no code with the program: it completes a request by
// editing its text, and has xmlsec1 sign it.
#include "bancada.h"

#include <QMap>
#include <QProcess>
#include <QRegularExpression>

#include <cmath>
#include <functional>

namespace {

using Texto = const char*;

// The one bench that Bancada() hands out: a test sets fields here through the pointer and reads
// back what the exported functions recorded.
velvora::test::BancadaDoSat bancada;
// The latest answer of each session. It owns the bytes behind the pointers that Atender returns,
// so an answer must stay here after the call. Resetting the bench clears neither this map nor
// ultimaVenda.
QMap<int, QByteArray> respostas;
// The signed text of the last sale, from which Cancelar takes the key, emitter, consumer and
// total. Empty once that sale is cancelled.
QString ultimaVenda;

// Gives the raw content of the first such element, entities still escaped, or an empty string if
// there is none. After the name only a space or the closing bracket may follow, so asking for vCFe
// does not find vCFeLei12741.
QString Campo(const QString& xml, const QString& tag)
{
    const QRegularExpression elemento('<' + tag + "(?: [^>]*)?>(.*?)</" + tag + '>',
                                      QRegularExpression::DotMatchesEverythingOption);
    return elemento.match(xml).captured(1);
}

// The leading space keeps a short name such as Id from matching the end of a longer attribute
// name. The first match in the text wins.
QString Atributo(const QString& xml, const QString& nome)
{
    return QRegularExpression(' ' + nome + "=\"([^\"]*)\"").match(xml).captured(1);
}

// An absent element counts as 0, which lets optional discounts and surcharges go unchecked.
// Rounding matters: 0.29 * 100 is slightly under 29 in floating point and would be cut to 28.
qint64 Centavos(const QString& xml, const QString& tag)
{
    return std::llround(Campo(xml, tag).toDouble() * 100);
}

// Inserts the content as it is, without escaping, so elements can be nested; plain text must come
// already escaped.
QString Elemento(const QString& tag, const QString& conteudo)
{
    return '<' + tag + '>' + conteudo + "</" + tag + '>';
}

QString Valor(const QString& tag, qint64 centavos)
{
    return Elemento(tag, QString::number(double(centavos) / 100, 'f', 2));
}

/// Numbers the document and signs its QR code with `assinatura` characters (a sale's 344, a cancellation's 441),
/// and gives its key.
/// The check digit of a key's first 43 digits: modulo 11, weighed 2 to 9 from the right.
QString DigitoDaChave(const QString& corpo)
{
    int soma = 0, peso = 2;
    for (qsizetype i = corpo.size(); i-- > 0; peso = peso == 9 ? 2 : peso + 1)
        soma += corpo[i].digitValue() * peso;
    // The subtraction gives 1 to 11, and 10 and 11 become 0. For number 004567 the sum is 680, the
    // remainder 9 and the digit 2; for 004566 the sum is 672, the remainder 1, and 10 turns into
    // 0.
    const int digito = 11 - soma % 11;
    return QString::number(digito >= 10 ? 0 : digito);
}

// Edits the request in place and returns the 44 digits without the CFe prefix. The request must
// hold plain ide and numeroCaixa tags, since a missing one is passed over silently.
QString Numerar(QString& xml, const QString& hora, int assinatura)
{
    // Sales and cancellations share this counter. It is raised before use, so a fresh bench at
    // 4566 issues 004567 first.
    const QString numero = QString::number(++bancada.numero).rightJustified(6, '0');
    // The fixed digits repeat what goes into the XML: state 35, year and month 2403, the emitter's
    // CNPJ, model 59, serial 900004019 and code 123456. Change one here and the element must
    // change too, or key and document disagree.
    const QString corpo = "3524031122233300018159900004019" + numero + "123456";
    const QString digito = DigitoDaChave(corpo);
    xml.replace("<ide>", "<ide><cUF>35</cUF><cNF>123456</cNF><mod>59</mod><nserieSAT>900004019</nserieSAT>" +
                             Elemento("nCFe", numero) + "<dEmi>20240315</dEmi>" + Elemento("hEmi", hora) +
                             Elemento("cDV", digito));
    // The repeated text has 56 * 8 = 448 characters, enough for the longer signature of 441.
    xml.replace("<numeroCaixa>",
                Elemento("assinaturaQRCODE", QString("aB3+/xYz").repeated(56).left(assinatura)) + "<numeroCaixa>");
    return corpo + digito;
}

QByteArray Assinar(QString xml, const QString& chave)
{
    // The Id must be in place before signing, because the signature's reference points to it;
    // Cancelar later reads it from the stored sale.
    xml.replace("<infCFe ", "<infCFe Id=\"CFe" + chave + "\" versao=\"0.07\" ");
    // Only a template: the empty digest, signature value and certificate elements are for xmlsec1
    // to fill in.
    xml.replace("</infCFe>", QString(R"(</infCFe><Signature xmlns="%1"><SignedInfo>
<CanonicalizationMethod Algorithm="%2"/><SignatureMethod Algorithm="%1rsa-sha1"/><Reference URI="#CFe%3"><Transforms>
<Transform Algorithm="%1enveloped-signature"/><Transform Algorithm="%2"/></Transforms>
<DigestMethod Algorithm="%1sha1"/><DigestValue/></Reference></SignedInfo><SignatureValue/>
<KeyInfo><X509Data><X509Certificate/></X509Data></KeyInfo></Signature>)")
                                 .arg("http://www.w3.org/2000/09/xmldsig#",
                                      "http://www.w3.org/TR/2001/REC-xml-c14n-20010315", chave));
    QProcess xmlsec;
    // Without a DTD, xmlsec1 has to be told that Id on infCFe is an identifier, or the reference
    // would not resolve. The final dash makes it read the document from standard input.
    xmlsec.start("xmlsec1",
                 {"--sign", "--pkcs12", bancada.certificado, "--pwd", bancada.senha, "--id-attr:Id", "infCFe", "-"});
    xmlsec.write(xml.toUtf8());
    // Ends the tool's input; until then it would keep waiting for more of the document.
    xmlsec.closeWriteChannel();
    xmlsec.waitForFinished();
    return bancada.emitido = xmlsec.readAllStandardOutput();
}

/// Values each item, and gives the totals' elements.
QString Totalizar(QString& xml)
{
    qint64 produtos = 0, descontos = 0, outros = 0, pago = 0;
    // The searches run over this untouched copy while xml is edited, so the insertions cannot
    // shift or alter a later match.
    const QString pedido = xml;
    const auto todos = [&](const char* padrao) {
        return QRegularExpression(padrao, QRegularExpression::DotMatchesEverythingOption).globalMatch(pedido);
    };
    for (const auto& achado : todos("<prod>.*?</prod>")) {
        const QString prod = achado.captured();
        const double exato = Campo(prod, "qCom").toDouble() * Campo(prod, "vUnCom").toDouble() * 100;
        // Rule T truncates and any other rounds: 0.333 x 2.00 is 66.6 centavos, so 66 or 67. The
        // small addition keeps a product such as 28.999999999999996 from being truncated to 28
        // instead of 29.
        const qint64 bruto = Campo(prod, "indRegra") == "T" ? qint64(exato + 1e-6) : std::llround(exato);
        const qint64 liquido = bruto - Centavos(prod, "vDesc") + Centavos(prod, "vOutro");
        // The replacement reaches every item with the same text. For identical items the first
        // pass values them all and later passes find nothing left to replace, while the sums still
        // count each one.
        xml.replace(prod, QString(prod)
                              .replace("<indRegra>", Valor("vProd", bruto) + "<indRegra>")
                              .replace("</prod>", Valor("vItem", liquido) + "</prod>"));
        produtos += bruto;
        descontos += Centavos(prod, "vDesc");
        outros += Centavos(prod, "vOutro");
    }
    for (const auto& achado : todos("<MP>.*?</MP>"))
        pago += Centavos(achado.captured(), "vMP");

    // For the sale of PreencheVenda: 15042 + 4290 + 1050 = 20382 gross, less 290 and plus 132
    // gives 20224. With 21000 paid, the change is 7.76.
    const qint64 total = produtos - descontos + outros - Centavos(xml, "vDescSubtot") + Centavos(xml, "vAcresSubtot");
    xml.replace("</pgto>", Valor("vTroco", pago - total) + "</pgto>");
    // The subtotal's discount and surcharge affect only vCFe; ICMSTot carries the sums of the
    // items.
    return Elemento("ICMSTot", Valor("vProd", produtos) + Valor("vDesc", descontos) + Valor("vOutro", outros)) +
           Valor("vCFe", total);
}

// Numbering comes first, because the next replacement hangs on the cDV it writes. Signing comes
// last, because any later edit would invalidate the digest.
QByteArray Emitir(QString xml)
{
    const QString chave = Numerar(xml, "103000", 344);
    xml.replace("</cDV>", "</cDV><tpAmb>1</tpAmb>");
    xml.replace("<IE>", "<xNome>POSTO SÃO JOÃO LTDA</xNome><xFant>Posto São João</xFant><enderEmit>"
                        "<xLgr>Avenida Paulista</xLgr><nro>1000</nro><xBairro>Bela Vista</xBairro>"
                        "<xMun>São Paulo</xMun><CEP>01310100</CEP></enderEmit><IE>");
    xml.replace("<indRatISSQN>", "<cRegTrib>1</cRegTrib><indRatISSQN>");
    const QString totais = Totalizar(xml);
    xml.replace("<total>", "<total>" + totais);
    xml.replace("</infAdic>", R"(<obsFisco xCampo="04.04.05.04"><xTexto>Comete crime quem sonega</xTexto></obsFisco>)"
                              "</infAdic>");
    ultimaVenda = Assinar(xml, chave);
    return bancada.emitido;
}

// Expects the key with its CFe prefix, equal to both the last sale's Id and the request's chCanc.
// A refusal uses up no number and keeps the sale, so a correct request can follow.
QByteArray Cancelar(const QString& chaveDaVenda, QString xml)
{
    if (chaveDaVenda != Atributo(ultimaVenda, "Id") || chaveDaVenda != Atributo(xml, "chCanc"))
        return "07007|1210|Intervalo de tempo ou chave inválidos||";
    const QString chave = Numerar(xml, "103500", 441);
    xml.replace("<ide>", "<dEmi>20240315</dEmi><hEmi>103000</hEmi><ide>");
    // The cancellation's emitter and consumer are the sale's, without what its layout leaves to the sale.
    for (const char* grupo : {"emit", "dest"}) {
        QString daVenda = Campo(ultimaVenda, grupo);
        for (const char* campo : {"cRegTrib", "cRegTribISSQN", "indRatISSQN", "xNome"}) {
            // Everything listed is dropped from both groups except the emitter's xNome, which
            // stays.
            if (qstrcmp(grupo, "dest") == 0 || qstrcmp(campo, "xNome") != 0)
                daVenda.remove(QRegularExpression(QString("<%1>[^<]*</%1>").arg(campo)));
        }
        // Fills only a group that came empty, as an opening and a closing tag with at most white
        // space between.
        xml.replace(QRegularExpression(QString(R"(<%1>\s*</%1>)").arg(grupo)), Elemento(grupo, daVenda));
    }
    xml.replace("<total>", "<total>" + Elemento("vCFe", Campo(ultimaVenda, "vCFe")));
    // Cleared after its last use, so a second cancellation with the same key is refused.
    ultimaVenda.clear();
    return "07000|0000|Cupom cancelado com sucesso|||" + Assinar(xml, chave).toBase64() + "|20240315103500|CFe" +
           chave.toLatin1();
}

/// Records the call, checks the activation code and answers in UTF-8.
Texto Atender(Texto funcao, int sessao, Texto codigo, const QByteArrayList& argumentos,
              const std::function<QByteArray()>& executar)
{
    // Recorded before any check, so refused and scripted calls are listed too.
    QByteArrayList& chamada = bancada.chamadas.emplace_back(QByteArrayList{funcao, QByteArray::number(sessao)});
    if (codigo)
        chamada << codigo;
    chamada << argumentos;

    QByteArray& resposta = respostas[sessao];
    // A scripted answer serves one call and bypasses both the activation code and the work itself:
    // no document is issued and no number used.
    if (bancada.proximaResposta) {
        resposta = *std::exchange(bancada.proximaResposta, {});
        const qsizetype fim = resposta.indexOf('|');
        // For session 7, "123|06000|x" becomes "7|06000|x". An answer without a separator, or
        // starting with one, stays as given and leaves sessaoDaResposta for a later call.
        if (fim > 0)
            resposta.replace(0, fim, std::exchange(bancada.sessaoDaResposta, {}).value_or(QByteArray::number(sessao)));
    } else if (codigo && qstrcmp(codigo, bancada.kCodigoDeAtivacao) != 0)
        resposta = QByteArray::number(sessao) + "|06001|Código de ativação inválido||";
    else
        resposta = QByteArray::number(sessao) + '|' + executar();
    // The pointer belongs to respostas and holds until the same session is answered again; the
    // caller must not free it.
    return resposta.isNull() ? nullptr : resposta.constData();
}

// Serves the functions that only acknowledge. Nothing changes in the device: BloquearSAT blocks
// nothing, and after TrocarCodigoDeAtivacao the old code is still the valid one.
Texto Aceitar(Texto funcao, int sessao, Texto codigo, const QByteArrayList& argumentos, Texto retorno)
{
    return Atender(funcao, sessao, codigo, argumentos, [&] { return retorno + QByteArray("|Comando aceito||"); });
}

} // namespace

#pragma GCC visibility push(default)
extern "C" {

velvora::test::BancadaDoSat* Bancada()
{
    return &bancada;
}

Texto EnviarDadosVenda(int sessao, Texto codigo, Texto dados)
{
    return Atender(__func__, sessao, codigo, {dados}, [&]() -> QByteArray {
        return "06000|0000|Emitido com sucesso|||" + Emitir(dados).toBase64() + "|20240315103000";
    });
}

// Goes through Emitir like a real sale, so it also takes a number and becomes the sale that can be
// cancelled.
Texto TesteFimAFim(int sessao, Texto codigo, Texto dados)
{
    return Atender(__func__, sessao, codigo, {dados},
                   [&]() -> QByteArray { return "09000|Emitido com sucesso|||" + Emitir(dados).toBase64(); });
}

Texto CancelarUltimaVenda(int sessao, Texto codigo, Texto chave, Texto dados)
{
    return Atender(__func__, sessao, codigo, {chave, dados}, [&] { return Cancelar(chave, dados); });
}

Texto ConsultarNumeroSessao(int sessao, Texto codigo, int consultada)
{
    return Atender(__func__, sessao, codigo, {QByteArray::number(consultada)}, [&] {
        // The stored answer loses its session field, since Atender puts the asking session in
        // front: "5|08000|Comando aceito||" asked for by session 9 returns as "9|08000|Comando
        // aceito||". The default text starts with a separator so that the same cut works on it.
        const QByteArray anterior = respostas.value(consultada, "|11003|Sessão não existe||");
        return anterior.mid(anterior.indexOf('|') + 1);
    });
}

Texto ConsultarStatusOperacional(int sessao, Texto codigo)
{
    return Atender(__func__, sessao, codigo, {}, [] {
        return "10000|Resposta com sucesso|||900004019|IPFIX|192.168.0.9|30:40:03:19:19:40|255.255.255.0|192.168.0.1|"
               "8.8.8.8|8.8.4.4|CONECTADO|MEDIO|1 GB|35 MB|20171130153000|01.00.00|0.07|ultimo|inicial|final|"
               "20171130150000||20170101000000|20220101000000|2";
    });
}

#ifndef SEM_EXTRAIR_LOGS
// Left out when SEM_EXTRAIR_LOGS is defined, which gives a library where looking up this name
// fails.
Texto ExtrairLogs(int sessao, Texto codigo)
{
    return Atender(__func__, sessao, codigo, {}, []() -> QByteArray {
        return "15000|Transferência completa|||" + QByteArray("20240315|SAT|info|ligado\n").toBase64();
    });
}
#endif

Texto AssociarAssinatura(int sessao, Texto codigo, Texto CNPJs, Texto assinatura)
{
    return Aceitar(__func__, sessao, codigo, {CNPJs, assinatura}, "13000");
}

Texto AtivarSAT(int sessao, int subComando, Texto codigo, Texto CNPJ, int cUF)
{
    return Aceitar(__func__, sessao, codigo, {QByteArray::number(subComando), CNPJ, QByteArray::number(cUF)}, "04000");
}

Texto AtualizarSoftwareSAT(int sessao, Texto codigo)
{
    return Aceitar(__func__, sessao, codigo, {}, "14000");
}

Texto BloquearSAT(int sessao, Texto codigo)
{
    return Aceitar(__func__, sessao, codigo, {}, "16000");
}

Texto DesbloquearSAT(int sessao, Texto codigo)
{
    return Aceitar(__func__, sessao, codigo, {}, "17000");
}

Texto ComunicarCertificadoICPBRASIL(int sessao, Texto codigo, Texto certificado)
{
    return Aceitar(__func__, sessao, codigo, {certificado}, "05000");
}

Texto ConfigurarInterfaceDeRede(int sessao, Texto codigo, Texto dados)
{
    return Aceitar(__func__, sessao, codigo, {dados}, "12000");
}

// Takes no activation code: the null pointer makes Atender skip the check and leave the code out
// of the recorded call.
Texto ConsultarSAT(int sessao)
{
    return Aceitar(__func__, sessao, nullptr, {}, "08000");
}

Texto TrocarCodigoDeAtivacao(int sessao, Texto codigo, int opcao, Texto novo, Texto confirmacao)
{
    return Aceitar(__func__, sessao, codigo, {QByteArray::number(opcao), novo, confirmacao}, "18000");
}
}
#pragma GCC visibility pop
