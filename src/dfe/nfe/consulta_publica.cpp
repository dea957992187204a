/*
 * Builds the two texts by which a printed note can be checked. For the QR code, DadosDoQRCode::De
 * gathers the data of a signed note, and MontarQRCode writes them as a query, hashes it together
 * with the security code and joins both to the address. GerarChaveContingencia works straight from
 * the note, putting together fields of fixed width and a final check digit. Neither changes the
 * note or the settings.
 */
#include "dfe/nfe/consulta_publica.h"

#include "base/numeros.h"
#include "base/resumo.h"
#include "base/texto.h"
#include "base/uf.h"
#include "dfe/chave.h"

namespace velvora::nfe {
namespace {

/// Three states compare these parameters in lower case.
QString Hexadecimal(const QString& texto, const QString& uf)
{
    // Each character becomes two digits, so "2024" gives "32303234". Case matters because the
    // result is part of the hashed text.
    const QByteArray minusculas = texto.toLatin1().toHex();
    return QString::fromLatin1(uf == "SP" || uf == "PR" || uf == "MS" ? minusculas : minusculas.toUpper());
}

/// The code of an emitter that was given none: its CNPJ root, the year in full and the code's number.
QString CscProvisorio(const QString& chave, const QString& idToken)
{
    // Takes 8 + 4 + 4 = 16 characters. With "24" as the year in the key and "000001" as idToken,
    // the code ends in "20240001".
    return chave.mid(6, 8) + "20" + chave.mid(2, 2) + idToken.mid(2, 4);
}

QString TipoDeContingencia(TdfeTipoEmissao tipo)
{
    const bool temCodigo = tipo == teContingencia || tipo == teFSDA || tipo == teSVCAN || tipo == teSVCRS;
    return temCodigo ? ParaCodigo(tipo) : "0";
}

QString Destaque(Currency imposto)
{
    return imposto != 0 ? "1" : "2";
}

} // namespace

DadosDoQRCode DadosDoQRCode::De(const TNFe& nota)
{
    return {.cUF = nota.Ide.cUF,
            .TipoAmbiente = nota.Ide.tpAmb,
            .ChaveNFe = nota.infNFe.ID,
            .Destinatario =
                nota.Dest.idEstrangeiro.isEmpty() ? SomenteNumeros(nota.Dest.CNPJCPF) : nota.Dest.idEstrangeiro,
            .DataHoraEmissao = nota.Ide.dEmi,
            .ValorTotalNF = nota.Total.ICMSTot.vNF,
            .ValorTotalICMS = nota.Total.ICMSTot.vICMS,
            .DigestValue = nota.signature.DigestValue};
}

QString MontarQRCode(const QString& endereco, const DadosDoQRCode& dados, const TConfiguracoesNFe& configuracoes)
{
    const QString uf = SiglaUF(dados.cUF);
    const QString chave = SomenteNumeros(dados.ChaveNFe);
    const QString destinatario = dados.Destinatario.trimmed();
    const QString emissao = DataHoraComFuso(dados.DataHoraEmissao, uf, configuracoes.WebServices.TimeZoneConf);
    const QString idToken = configuracoes.Geral.IdToken();

    // The hash covers this text exactly as joined, so the order, names and formats of the
    // parameters are part of the result. An empty recipient leaves cDest out altogether instead of
    // sending it blank.
    QStringList parametros{"chNFe=" + chave, "nVersao=100", QString("tpAmb=") + ParaCodigo(dados.TipoAmbiente)};
    if (!destinatario.isEmpty())
        parametros << "cDest=" + destinatario;
    parametros << "dhEmi=" + Hexadecimal(emissao, uf) << "vNF=" + FormatarDecimal(dados.ValorTotalNF, 2, '.')
               << "vICMS=" + FormatarDecimal(dados.ValorTotalICMS, 2, '.')
               << "digVal=" + Hexadecimal(dados.DigestValue, uf) << "cIdToken=" + idToken;
    const QString consulta = parametros.join('&');

    const QString csc = configuracoes.Geral.CSC.trimmed();
    // The security code is added only to the text that is hashed. What is returned carries its
    // number, in cIdToken, but never the code itself.
    const QString comSegredo = consulta + (csc.isEmpty() ? CscProvisorio(chave, idToken) : csc);
    return endereco + (endereco.contains('?') ? '&' : '?') + consulta +
           "&cHashQRCode=" + ResumoHex("SHA1", comSegredo.toLatin1());
}

QString GerarChaveContingencia(const TNFe& nota)
{
    const TICMSTot& total = nota.Total.ICMSTot;
    const bool exterior = nota.Dest.EnderDest.UF == "EX";
    // On an outgoing note the other party's city counts, on an incoming one the emitter's. A
    // recipient abroad overrides both with "99" below.
    const int municipio = nota.Ide.tpNF == tnSaida ? nota.Dest.EnderDest.cMun : nota.Emit.EnderEmit.cMun;

    // Widths are 2 + 1 + 14 + 14 + 1 + 1 + 2 = 35, and the check digit makes 36. City 3550308
    // gives "35", and a total of 1234.56 gives "00000000123456". For a recipient abroad the
    // document is replaced by zeros, which keeps the later fields in place.
    const QString chave = (exterior ? QString("99") : QString::number(municipio).left(2)) +
                          TipoDeContingencia(nota.Ide.tpEmis) +
                          AjustarZeros(exterior ? QString() : nota.Dest.CNPJCPF, kDigitosDoCnpj) +
                          IntToStrZero(total.vNF.Centavos(), 14) + Destaque(total.vICMS) + Destaque(total.vST) +
                          IntToStrZero(nota.Ide.dEmi.date().day(), 2);
    return ComDigitoDeContingencia(chave);
}

} // namespace velvora::nfe
