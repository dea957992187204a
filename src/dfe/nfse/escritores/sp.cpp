/*
 * Writes one RPS as SP's XML and builds the fixed-width text whose signature goes into that XML.
 * The order matters: AssinaturaSP signs the result of TextoAssinaturaSP, the signature has to be
 * in the note's Assinatura, and only then does GerarXml let EscritaSP write the fields and append
 * the signature block. Both halves read the same note, so a field changed between them leaves the
 * signed text and the XML apart.
 */
#include "dfe/nfse/escritores/sp.h"

#include "base/datas.h"
#include "base/numeros.h"
#include "base/pagina_de_codigo.h"
#include "dfe/nfse/escritores/escrita.h"

namespace velvora::nfse {
namespace {

// The withheld ISS as one letter for the signed text; a substitution has none and adds no
// character there.
QString SimNaoSP(TnfseSituacaoTributaria retido)
{
    switch (retido) {
    case stRetencao: return "S";
    case stNormal: return "N";
    case stSubstituicao: break;
    }
    return {};
}

// The same cases as SimNaoSP, spelled as the XML's booleans.
QString VerdadeiroFalso(TnfseSituacaoTributaria retido)
{
    switch (retido) {
    case stRetencao: return "true";
    case stNormal: return "false";
    case stSubstituicao: break;
    }
    return {};
}

QString TipoRPSSP(TnfseTipoRPS tipo)
{
    switch (tipo) {
    case trRPS: return "RPS";
    case trNFConjugada: return "RPS-M";
    case trCupom: return "RPS-C";
    }
    return {};
}

/// The amount in cents, 15 digits.
QString Centavos(Currency valor)
{
    // Two fixed decimals without their separator are cents: 1500.5 becomes 150050 and then
    // 000000000150050.
    return AjustarZeros(SomenteNumeros(FormatarDecimal(valor, 2)), 15);
}

/// A party's kind and document, 15 characters, or nothing when it is neither a CPF nor a CNPJ.
QString ParteAssinada(const QString& documento)
{
    // Punctuation goes first, so that the count of digits decides the kind. A CPF takes 1 and
    // three zeros before its 11 digits, a CNPJ takes 2 before its 14.
    const QString digitos = SomenteNumeros(documento);
    if (digitos.size() == 11)
        return "1" + AjustarZeros(digitos, 14);
    if (digitos.size() == 14)
        return "2" + digitos;
    return {};
}

/// The per cent rate as a fraction, cut to four decimals and shown with two to four: 5 gives 0.05, 2.5 gives 0.025.
QString AliquotaSP(Currency porcento)
{
    if (porcento <= Currency(0))
        return "0";
    // The fraction in ten-thousandths: the per cent rate's own units, divided by 100, cut.
    const qint64 decimosDeMilesimo = porcento.Bruto() / 100;
    // 2.5 per cent is 25000 raw units, which give 250 and read 0.0250. A rate of 2.515 is 25150,
    // gives 251 and loses its last digit: 0.0251.
    QString texto = FormatarDecimal(Currency::DeBruto(decimosDeMilesimo), 4, '.');
    // The difference counts the point and the decimals after it, so the loop stops at two
    // decimals: 0.0500 ends as 0.05, and 0.1000 as 0.10.
    while (texto.endsWith('0') && texto.size() - texto.indexOf('.') > 3)
        texto.chop(1);
    return texto;
}

// Holds references to the writer and the note, so both must outlive it. Its methods return
// nothing: each adds to the generator behind the Escrita, and the order of the calls is the order
// of the elements.
class EscritaSP {
public:
    EscritaSP(const Escrita& xml, const TNFSe& nota) : xml(xml), nota(nota) {}

    void GerarRPS() const
    {
        xml.Grupo("RPS", [&] {
            // Copied as the note has it; nothing here computes or checks the signature.
            Campo(tcStr, "Assinatura", 1, 2000, Obrigatorio, nota.Assinatura);
            GerarChaveRPS();
            GerarIdentificacaoRPS();
            GerarValores();
            GerarTomador();
            GerarIntermediario();
            GerarDiscriminacao();
            GerarConstrucaoCivil();
        });
    }

private:
    void Campo(TdfeTipoCampo tipo, QByteArrayView tag, int minimo, int maximo, Ocorrencia ocorrencia,
               const Valor& valor) const
    {
        xml.Campo(tipo, "", tag, minimo, maximo, ocorrencia, valor);
    }

    void GerarChaveRPS() const
    {
        xml.Grupo("ChaveRPS", [&] {
            Campo(tcStr, "InscricaoPrestador", 1, 11, Obrigatorio, nota.Prestador.InscricaoMunicipal);
            Campo(tcStr, "SerieRPS", 1, 2, Obrigatorio, nota.IdentificacaoRps.Serie);
            // Goes past the shorthand because it adds a description, for which the shorthand has
            // no parameter.
            xml.Campo(tcStr, "", "NumeroRPS", 1, 12, Obrigatorio, nota.IdentificacaoRps.Numero, "Numero do RPS");
        });
    }

    void GerarIdentificacaoRPS() const
    {
        Campo(tcStr, "TipoRPS", 1, 5, Obrigatorio, TipoRPSSP(nota.IdentificacaoRps.Tipo));
        Campo(tcDat, "DataEmissao", 1, 10, Obrigatorio, nota.DataEmissao.date());
        // Any status but srNormal becomes C. TextoAssinaturaSP makes the same choice, and the two
        // must stay alike.
        Campo(tcStr, "StatusRPS", 1, 1, Obrigatorio, nota.Status == srNormal ? "N" : "C");
        Campo(tcStr, "TributacaoRPS", 1, 1, Obrigatorio, nota.TipoTributacaoRPS);
    }

    void GerarValores() const
    {
        const TValores& valores = nota.Servico.Valores;
        Campo(tcDe2, "ValorServicos", 1, 15, Obrigatorio, valores.ValorServicos);
        Campo(tcDe2, "ValorDeducoes", 1, 15, Obrigatorio, valores.ValorDeducoes);
        Campo(tcDe2, "ValorPIS", 1, 15, Opcional, valores.ValorPis);
        Campo(tcDe2, "ValorCOFINS", 1, 15, Opcional, valores.ValorCofins);
        Campo(tcDe2, "ValorINSS", 1, 15, Opcional, valores.ValorInss);
        Campo(tcDe2, "ValorIR", 1, 15, Opcional, valores.ValorIr);
        Campo(tcDe2, "ValorCSLL", 1, 15, Opcional, valores.ValorCsll);
        Campo(tcStr, "CodigoServico", 1, 5, Obrigatorio, SomenteNumeros(nota.Servico.ItemListaServico));
        // Written as text because AliquotaSP has already settled the decimals; a field of two
        // decimals could not hold 0.025.
        Campo(tcStr, "AliquotaServicos", 1, 6, Obrigatorio, AliquotaSP(valores.Aliquota));
        Campo(tcStr, "ISSRetido", 1, 5, Obrigatorio, VerdadeiroFalso(valores.IssRetido));
    }

    void GerarTomador() const
    {
        const TDadosTomador& tomador = nota.Tomador;
        const TIdentificacaoTomador& identificacao = tomador.IdentificacaoTomador;
        // A document without digits leaves out this group, while the address group below is opened
        // for every taker.
        if (!SomenteNumeros(identificacao.CpfCnpj).isEmpty())
            xml.Grupo("CPFCNPJTomador", [&] { xml.Gerador().wCampoCNPJCPF("", "", identificacao.CpfCnpj); });
        Campo(tcStr, "InscricaoMunicipalTomador", 1, 8, Opcional, SomenteNumeros(identificacao.InscricaoMunicipal));
        Campo(tcStr, "InscricaoEstadualTomador", 1, 19, Opcional, SomenteNumeros(identificacao.InscricaoEstadual));
        Campo(tcStr, "RazaoSocialTomador", 1, 75, Opcional, tomador.RazaoSocial);
        const TEndereco& endereco = tomador.Endereco;
        xml.Grupo("EnderecoTomador", [&] {
            Campo(tcStr, "TipoLogradouro", 0, 10, Opcional, endereco.TipoLogradouro);
            Campo(tcStr, "Logradouro", 1, 50, Opcional, endereco.Endereco);
            Campo(tcStr, "NumeroEndereco", 1, 9, Opcional, endereco.Numero);
            Campo(tcStr, "ComplementoEndereco", 1, 30, Opcional, endereco.Complemento);
            Campo(tcStr, "Bairro", 1, 50, Opcional, endereco.Bairro);
            Campo(tcStr, "Cidade", 1, 10, Opcional, endereco.CodigoMunicipio);
            Campo(tcStr, "UF", 1, 2, Opcional, endereco.UF);
            Campo(tcStr, "CEP", 1, 8, Opcional, SomenteNumeros(endereco.CEP));
        });
        Campo(tcStr, "EmailTomador", 1, 75, Opcional, tomador.Contato.Email);
    }

    void GerarIntermediario() const
    {
        const TIdentificacaoIntermediarioServico& intermediario = nota.IntermediarioServico;
        // Without digits in the document none of the intermediary's fields is written, the
        // withheld ISS and the e-mail included.
        if (SomenteNumeros(intermediario.CpfCnpj).isEmpty())
            return;
        xml.Grupo("CPFCNPJIntermediario", [&] { xml.Gerador().wCampoCNPJCPF("", "", intermediario.CpfCnpj); });
        Campo(tcStr, "InscricaoMunicipalIntermediario", 1, 8, Opcional,
              SomenteNumeros(intermediario.InscricaoMunicipal));
        Campo(tcStr, "ISSRetidoIntermediario", 1, 5, Opcional, VerdadeiroFalso(intermediario.IssRetido));
        Campo(tcStr, "EmailIntermediario", 1, 75, Opcional, intermediario.EMail);
    }

    void GerarDiscriminacao() const
    {
        const TDadosServico& servico = nota.Servico;
        Campo(tcStr, "Discriminacao", 1, 2000, Obrigatorio, servico.Discriminacao);
        Campo(tcDe2, "ValorCargaTributaria", 1, 15, Opcional, servico.ValorCargaTributaria);
        Campo(tcDe2, "PercentualCargaTributaria", 1, 5, Opcional, servico.PercentualCargaTributaria);
        Campo(tcStr, "FonteCargaTributaria", 1, 10, Opcional, servico.FonteCargaTributaria);
    }

    void GerarConstrucaoCivil() const
    {
        const TDadosConstrucaoCivil& obra = nota.ConstrucaoCivil;
        Campo(tcStr, "CodigoCEI", 1, 12, Opcional, obra.nCei);
        Campo(tcStr, "MatriculaObra", 1, 12, Opcional, obra.nMatri);
        Campo(tcStr, "MunicipioPrestacao", 1, 7, Opcional, obra.CodigoMunicipioObra);
    }

    const Escrita& xml;
    const TNFSe& nota;
};

} // namespace

// Returns true only when the run left no alert. It also changes the note, whose InfID.ID becomes
// the RPS's number.
bool TNFSeW_SP::GerarXml()
{
    Gerador.ListaDeAlertas.clear();
    // In force while this RPS is written; it is set to false at the end, not put back to an
    // earlier value.
    Gerador.Opcoes.SuprimirDecimais = true;
    Gerador.ArquivoFormatoXML.clear();
    TNFSe& nota = Nota();
    nota.InfID.ID = nota.IdentificacaoRps.Numero;
    Gerador.Prefixo.clear();
    const Escrita xml(Gerador);
    EscritaSP(xml, nota).GerarRPS();
    AnexarAssinatura();
    Gerador.gtAjustarRegistros(nota.InfID.ID);
    Gerador.Opcoes.SuprimirDecimais = false;
    return Gerador.ListaDeAlertas.isEmpty();
}

// The fields are joined without separators, so each position depends on the widths before it: 8,
// 5, 12, 8, 1, 1, 1, 15, 15, 5 and 15 make 86, and an intermediary adds 15 and 1, for 102. A new
// width or order changes what is signed.
QByteArray TextoAssinaturaSP(const TNFSe& nota)
{
    const TIdentificacaoRps& rps = nota.IdentificacaoRps;
    const TValores& valores = nota.Servico.Valores;
    const TIdentificacaoIntermediarioServico& intermediario = nota.IntermediarioServico;
    QString texto = AjustarZeros(nota.Prestador.InscricaoMunicipal, 8);
    texto += AjustarDireita(rps.Serie, 5);
    texto += AjustarZeros(rps.Numero, 12);
    // In this helper's formats mm is the month, whereas in Qt's own it means minutes.
    texto += FormatarData(nota.DataEmissao.date(), u"yyyymmdd");
    texto += QLatin1StringView(ParaCodigo(nota.TipoTributacaoRPS));
    texto += nota.Status == srNormal ? "N" : "C";
    texto += SimNaoSP(valores.IssRetido);
    texto += Centavos(valores.ValorServicos);
    texto += Centavos(valores.ValorDeducoes);
    texto += AjustarZeros(SomenteNumeros(nota.Servico.ItemListaServico), 5);
    texto += ParteAssinada(nota.Tomador.IdentificacaoTomador.CpfCnpj);
    if (const QString parte = ParteAssinada(intermediario.CpfCnpj); !parte.isEmpty())
        texto += parte + SimNaoSP(intermediario.IssRetido);
    return Codificar(texto);
}

QString AssinaturaSP(const TNFSe& nota, dfe::TDFeSSL& ssl)
{
    // Hash::Assinado asks for a signature instead of the bare digest. Base64 is plain ASCII, which
    // Latin-1 reads without loss.
    return QString::fromLatin1(
        ssl.CalcHash(TextoAssinaturaSP(nota), dfe::dgstSHA1, dfe::outBase64, dfe::TDFeSSL::Hash::Assinado));
}

} // namespace velvora::nfse
