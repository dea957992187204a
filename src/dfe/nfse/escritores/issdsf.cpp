/*
 * Writes an RPS in the ISSDSF layout and computes the SHA-1 digest that the document carries in
 * its Assinatura field. GerarXml sets the id, lets EscritaISSDSF write the body and then runs the
 * signature and closing steps. The digest is taken from a text of padded fields built by
 * TextoAssinaturaISSDSF out of the same note. Series, issue date and situation go through the same
 * helpers in both places, so a change to one of these helpers reaches document and digest
 * together.
 */
#include "dfe/nfse/escritores/issdsf.h"

#include "base/datas.h"
#include "base/numeros.h"
#include "base/pagina_de_codigo.h"
#include "dfe/municipios/municipios.h"
#include "dfe/municipios/siafi.h"
#include "dfe/nfse/escritores/escrita.h"

#include <QCryptographicHash>

namespace velvora::nfse {
namespace {

/// The moment the RPS was issued: its own date where a note read back carries both, else the note's.
QDateTime EmissaoDoRps(const TNFSe& nota)
{
    // An invalid date is the mark of a missing one. Both DataEmissaoRPS and the digest's date come
    // from here.
    return nota.DataEmissaoRps.isValid() ? nota.DataEmissaoRps : nota.DataEmissao;
}

/// The series of the RPS, "NF" when it has none.
QString SerieOuNF(const QString& serie)
{
    return serie.isEmpty() ? "NF" : serie;
}

// Every status other than srNormal gives "C". The letter goes into SituacaoRPS and into the digest
// text.
QString Situacao(const TNFSe& nota)
{
    return nota.Status == srNormal ? "N" : "C";
}

// The letter for the XML field. Substitution has none and yields an empty string; the digest text
// encodes the same value with other letters.
QString TipoRecolhimento(TnfseSituacaoTributaria retido)
{
    switch (retido) {
    case stNormal: return "A";
    case stRetencao: return "R";
    case stSubstituicao: break;
    }
    return {};
}

/// The digits of an amount with two decimals, 15 of them.
QString DigitosDoValor(Currency valor)
{
    // The decimal separator is dropped and zeros fill the width: 1234.56 becomes 123456 and then
    // 000000000123456.
    return AjustarZeros(SomenteNumeros(FormatarDecimal(valor, 2)), 15);
}

// The layout wants these words, not a code. For dpNenhum the field receives an empty string.
QString DeducaoPor(TnfseDeducaoPor por)
{
    switch (por) {
    case dpPercentual: return "Percentual";
    case dpValor: return "Valor";
    case dpNenhum: break;
    }
    return {};
}

QString TipoDeDeducao(TnfseTipoDeducao tipo)
{
    switch (tipo) {
    case tdMateriais: return "Despesas com Materiais";
    case tdSubEmpreitada: return "Despesas com Sub-empreitada";
    case tdNenhum: break;
    }
    return {};
}

// Writes the body of one RPS from references to the Escrita and the note, both of which must
// outlive it. It changes neither of the note's values nor its id, so the id has to be set
// beforehand.
class EscritaISSDSF {
public:
    EscritaISSDSF(const Escrita& xml, const TNFSe& nota) : xml(xml), nota(nota) {}

    // The parameter is the name of the attribute, not its value; the value is "rps:" followed by
    // the note's id, as in "rps:15" for number 15.
    void GerarRPS(const QString& identificador) const
    {
        xml.Grupo("RPS", AtributoXml(identificador, "rps:" + nota.InfID.ID), [&] {
            // The digest is computed from the note at this moment, so the note must already hold
            // its final values.
            Campo(tcStr, "Assinatura", 1, 2000, Obrigatorio, AssinaturaISSDSF(nota));
            GerarPrestador();
            GerarIdentificacaoRPS();
            GerarTomador();
            GerarServico();
            GerarTelefone("Prestador", nota.PrestadorServico.Contato.Telefone);
            GerarTelefone("Tomador", nota.Tomador.Contato.Telefone);
            // A cancelled RPS has to state its reason, with at least one character; otherwise the
            // field is optional and may be empty.
            if (nota.Status == srCancelado)
                Campo(tcStr, "MotCancelamento", 1, 80, Obrigatorio, nota.MotivoCancelamento);
            else
                Campo(tcStr, "MotCancelamento", 0, 80, Opcional, nota.MotivoCancelamento);
            Campo(tcStr, "CPFCNPJIntermediario", 0, 14, Opcional, SomenteNumeros(nota.IntermediarioServico.CpfCnpj));
            GerarDeducoesItens();
        });
    }

private:
    void Campo(TdfeTipoCampo tipo, QByteArrayView tag, int minimo, int maximo, Ocorrencia ocorrencia,
               const Valor& valor, QByteArrayView descricao = {}) const
    {
        xml.Campo(tipo, "", tag, minimo, maximo, ocorrencia, valor, descricao);
    }

    void GerarPrestador() const
    {
        Campo(tcStr, "InscricaoMunicipalPrestador", 1, 11, Obrigatorio, nota.Prestador.InscricaoMunicipal);
        Campo(tcStr, "RazaoSocialPrestador", 1, 120, Obrigatorio, nota.PrestadorServico.RazaoSocial);
    }

    void GerarIdentificacaoRPS() const
    {
        const TIdentificacaoRps& rps = nota.IdentificacaoRps;
        Campo(tcStr, "TipoRPS", 1, 20, Obrigatorio, "RPS");
        Campo(tcStr, "SerieRPS", 1, 2, Obrigatorio, SerieOuNF(rps.Serie));
        Campo(tcStr, "NumeroRPS", 1, 12, Obrigatorio, rps.Numero, "Numero do RPS");
        Campo(tcDatHor, "DataEmissaoRPS", 1, 21, Obrigatorio, EmissaoDoRps(nota));
        Campo(tcStr, "SituacaoRPS", 1, 1, Obrigatorio, Situacao(nota));
        // The number decides whether an RPS is being replaced; a series alone writes nothing. A
        // missing series goes out as "NF", as for the RPS itself.
        if (const TIdentificacaoRps& substituido = nota.RpsSubstituido; !substituido.Numero.isEmpty()) {
            // In the schema's order, and as long as its numbers (twelve digits).
            Campo(tcStr, "SerieRPSSubstituido", 0, 2, Obrigatorio, SerieOuNF(substituido.Serie));
            Campo(tcStr, "NumeroRPSSubstituido", 0, 12, Obrigatorio, substituido.Numero);
            Campo(tcStr, "NumeroNFSeSubstituida", 0, 12, Obrigatorio, substituido.Numero);
        }
        // An empty series becomes 99. Text that is not a number is written as 0, because the field
        // is an integer.
        const QString seriePrestacao = nota.SeriePrestacao.isEmpty() ? "99" : nota.SeriePrestacao;
        Campo(tcInt, "SeriePrestacao", 1, 2, Obrigatorio, LerInteiro(seriePrestacao).value_or(0));
    }

    // Writes the taker as a flat run of fields with no group of its own. The city code is
    // converted once and serves both the SIAFI code and the name.
    void GerarTomador() const
    {
        const TDadosTomador& tomador = nota.Tomador;
        const TEndereco& endereco = tomador.Endereco;
        const int cidade = int(ParaInteiro(endereco.CodigoMunicipio));
        Campo(tcStr, "InscricaoMunicipalTomador", 1, 11, Obrigatorio, tomador.IdentificacaoTomador.InscricaoMunicipal);
        Campo(tcStr, "CPFCNPJTomador", 1, 14, Obrigatorio, SomenteNumeros(tomador.IdentificacaoTomador.CpfCnpj));
        Campo(tcStr, "RazaoSocialTomador", 1, 120, Obrigatorio, tomador.RazaoSocial);
        Campo(tcStr, "DocTomadorEstrangeiro", 0, 20, Obrigatorio, tomador.IdentificacaoTomador.DocTomadorEstrangeiro);
        Campo(tcStr, "TipoLogradouroTomador", 0, 10, Obrigatorio, endereco.TipoLogradouro);
        Campo(tcStr, "LogradouroTomador", 1, 50, Obrigatorio, endereco.Endereco);
        Campo(tcStr, "NumeroEnderecoTomador", 1, 9, Obrigatorio, endereco.Numero);
        Campo(tcStr, "ComplementoEnderecoTomador", 1, 30, Opcional, endereco.Complemento);
        Campo(tcStr, "TipoBairroTomador", 0, 10, Obrigatorio, endereco.TipoBairro);
        Campo(tcStr, "BairroTomador", 1, 50, Obrigatorio, endereco.Bairro);
        // The note holds the IBGE code, but this field takes the SIAFI one, hence the conversion.
        Campo(tcStr, "CidadeTomador", 1, 10, Obrigatorio, municipios::CodIBGEToCodSiafi(cidade));
        // The name in the note wins, and the table fills in only when that name is blank.
        const QString descricao =
            endereco.xMunicipio.trimmed().isEmpty() ? municipios::CodIBGEToNomeMunicipio(cidade) : endereco.xMunicipio;
        Campo(tcStr, "CidadeTomadorDescricao", 1, 50, Obrigatorio, descricao);
        Campo(tcStr, "CEPTomador", 1, 8, Obrigatorio, SomenteNumeros(endereco.CEP));
        Campo(tcStr, "EmailTomador", 1, 60, Obrigatorio, tomador.Contato.Email);
    }

    // Writes activity, place, taxation and the federal amounts and rates. Unlike the taker's city,
    // the place's name always comes from the table, so it depends on the code alone.
    void GerarServico() const
    {
        const TDadosServico& servico = nota.Servico;
        const TValores& valores = servico.Valores;
        const int municipio = int(ParaInteiro(servico.CodigoMunicipio));
        Campo(tcStr, "CodigoAtividade", 1, 9, Obrigatorio, SomenteNumeros(servico.CodigoCnae));
        Campo(tcDe4, "AliquotaAtividade", 1, 11, Obrigatorio, valores.Aliquota);
        // Written as "A" or "R" here, while the digest text uses "N" or "S" for the same two
        // values.
        Campo(tcStr, "TipoRecolhimento", 1, 1, Obrigatorio, TipoRecolhimento(valores.IssRetido));
        Campo(tcStr, "MunicipioPrestacao", 1, 10, Obrigatorio, municipios::CodIBGEToCodSiafi(municipio));
        Campo(tcStr, "MunicipioPrestacaoDescricao", 1, 30, Obrigatorio, municipios::CodIBGEToNomeMunicipio(municipio));
        Campo(tcStr, "Operacao", 1, 1, Obrigatorio, servico.Operacao);
        Campo(tcStr, "Tributacao", 1, 1, Obrigatorio, servico.Tributacao);
        Campo(tcDe2, "ValorPIS", 1, SemMaximo, Obrigatorio, valores.ValorPis);
        Campo(tcDe2, "ValorCOFINS", 1, SemMaximo, Obrigatorio, valores.ValorCofins);
        Campo(tcDe2, "ValorINSS", 1, SemMaximo, Obrigatorio, valores.ValorInss);
        Campo(tcDe2, "ValorIR", 1, SemMaximo, Obrigatorio, valores.ValorIr);
        Campo(tcDe2, "ValorCSLL", 1, SemMaximo, Obrigatorio, valores.ValorCsll);
        Campo(tcDe4, "AliquotaPIS", 1, SemMaximo, Obrigatorio, valores.AliquotaPis);
        Campo(tcDe4, "AliquotaCOFINS", 1, SemMaximo, Obrigatorio, valores.AliquotaCofins);
        Campo(tcDe4, "AliquotaINSS", 1, SemMaximo, Obrigatorio, valores.AliquotaInss);
        Campo(tcDe4, "AliquotaIR", 1, SemMaximo, Obrigatorio, valores.AliquotaIr);
        Campo(tcDe4, "AliquotaCSLL", 1, SemMaximo, Obrigatorio, valores.AliquotaCsll);
        Campo(tcStr, "DescricaoRPS", 1, 1500, Obrigatorio, nota.OutrasInformacoes);
    }

    /// The area code (three digits of eleven, two of ten) and the last eight digits.
    void GerarTelefone(QByteArrayView parte, const QString& telefone) const
    {
        const QString digitos = SomenteNumeros(telefone);
        // "05133334444" splits into "051" and "33334444", and "5133334444" into "51" and the same
        // number. With any other count the area code is empty, and a shorter number than eight
        // digits is passed whole.
        const qsizetype ddd = digitos.size() == 11 ? 3 : digitos.size() == 10 ? 2 : 0;
        Campo(tcStr, "DDD" + parte.toByteArray(), 0, 3, Obrigatorio, digitos.left(ddd));
        Campo(tcStr, "Telefone" + parte.toByteArray(), 0, 8, Obrigatorio, digitos.right(8));
    }

    // Writes the deductions and then the items. Both outer groups are opened even when their lists
    // are empty.
    void GerarDeducoesItens() const
    {
        xml.Grupo("Deducoes", [&] {
            for (const TDeducaoCollectionItem& deducao : nota.Servico.Deducao)
                xml.Grupo("Deducao", [&] {
                    Campo(tcStr, "DeducaoPor", 1, 20, Obrigatorio, DeducaoPor(deducao.DeducaoPor));
                    Campo(tcStr, "TipoDeducao", 0, 255, Obrigatorio, TipoDeDeducao(deducao.TipoDeducao));
                    Campo(tcStr, "CPFCNPJReferencia", 0, 14, Obrigatorio, SomenteNumeros(deducao.CpfCnpjReferencia));
                    Campo(tcStr, "NumeroNFReferencia", 0, 10, Opcional, deducao.NumeroNFReferencia);
                    Campo(tcDe2, "ValorTotalReferencia", 0, 18, Obrigatorio, deducao.ValorTotalReferencia);
                    Campo(tcDe2, "PercentualDeduzir", 0, 18, Obrigatorio, deducao.PercentualDeduzir);
                    Campo(tcDe2, "ValorDeduzir", 0, 8, Obrigatorio, deducao.ValorDeduzir);
                });
        });
        xml.Grupo("Itens", [&] {
            for (const TItemServicoCollectionItem& item : nota.Servico.ItemServico)
                xml.Grupo("Item", [&] {
                    Campo(tcStr, "DiscriminacaoServico", 1, 80, Obrigatorio, item.Descricao);
                    Campo(tcDe4, "Quantidade", 1, 15, Obrigatorio, item.Quantidade);
                    Campo(tcDe2, "ValorUnitario", 1, 20, Obrigatorio, item.ValorUnitario);
                    Campo(tcDe2, "ValorTotal", 1, 18, Obrigatorio, item.ValorTotal);
                    // Anything other than snSim counts as not taxable.
                    Campo(tcStr, "Tributavel", 1, 1, Opcional, item.Tributavel == snSim ? "S" : "N");
                });
        });
    }

    const Escrita& xml;
    const TNFSe& nota;
};

} // namespace

// Writes the whole RPS and returns the result of Terminar. The id must be set before GerarRPS,
// which builds the root's attribute from it.
bool TNFSeW_ISSDSF::GerarXml()
{
    Comecar();
    TNFSe& nota = Nota();
    nota.InfID.ID = nota.IdentificacaoRps.Numero;
    Gerador.Prefixo.clear();
    const Escrita xml(Gerador);
    EscritaISSDSF(xml, nota).GerarRPS(Identificador);
    AnexarAssinatura();
    return Terminar();
}

// Joins eleven parts without separators, so their order and widths alone give the text its
// meaning. It has 94 characters when each part fills its width: 11, 5, 12, 8, 2, 1, 1, 15, 15, 10
// and 14. Moving or resizing one changes the digest.
QByteArray TextoAssinaturaISSDSF(const TNFSe& nota)
{
    const TIdentificacaoRps& rps = nota.IdentificacaoRps;
    const TValores& valores = nota.Servico.Valores;
    QString texto = AjustarZeros(nota.Prestador.InscricaoMunicipal, 11);
    // The series as the RPS writes it, so that the digest matches the document.
    texto += AjustarDireita(SerieOuNF(rps.Serie), 5);
    texto += AjustarZeros(rps.Numero, 12);
    texto += FormatarData(EmissaoDoRps(nota).date(), u"yyyymmdd");
    texto += AjustarDireita(QLatin1StringView(ParaCodigo(nota.Servico.Tributacao)), 2);
    texto += Situacao(nota);
    texto += valores.IssRetido == stRetencao ? "S" : valores.IssRetido == stNormal ? "N" : "";
    // The net value comes first and the deductions after it: 1000.00 with 200.00 deducted gives
    // 000000000080000 and then 000000000020000.
    texto += DigitosDoValor(valores.ValorServicos - valores.ValorDeducoes);
    texto += DigitosDoValor(valores.ValorDeducoes);
    texto += AjustarZeros(SomenteNumeros(nota.Servico.CodigoCnae), 10);
    texto += AjustarZeros(SomenteNumeros(nota.Tomador.IdentificacaoTomador.CpfCnpj), 14);
    // The hash works on bytes, so the encoding chosen here is part of the result.
    return Codificar(texto);
}

QString AssinaturaISSDSF(const TNFSe& nota)
{
    // SHA-1 gives 20 bytes, written as 40 lowercase hexadecimal characters. These are plain ASCII,
    // so the Latin-1 conversion loses nothing.
    return QString::fromLatin1(QCryptographicHash::hash(TextoAssinaturaISSDSF(nota), QCryptographicHash::Sha1).toHex());
}

} // namespace velvora::nfse
