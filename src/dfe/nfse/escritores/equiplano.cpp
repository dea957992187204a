/*
 * Builds the RPS in the Equiplano layout. GerarXml stores an identifier in the note, has
 * EscritaEquiplano write the rps group, and attaches the signature once that group is closed.
 * Inside the group the order is identification, taker, services, totals. The service is written as
 * a single entry taken from the note's overall amounts. A service code that cannot be split throws
 * in the middle of the writing, when the identification and taker have already gone to the
 * generator.
 */
#include "dfe/nfse/escritores/equiplano.h"

#include "dfe/erro.h"
#include "dfe/nfse/escritores/escrita.h"

namespace velvora::nfse {
namespace {

/// The taker's kind of document: "3" foreign, "2" CNPJ, "1" CPF.
QString TipoDeDocumento(const TIdentificacaoTomador& identificacao)
{
    // A foreign document takes precedence: once it is filled, a CPF or CNPJ held beside it no
    // longer affects the kind.
    if (!identificacao.DocTomadorEstrangeiro.trimmed().isEmpty())
        return "3";
    // Asks for exactly 14 digits, a stricter test than EhCnpj, which accepts any count above 11.
    // Everything else, an empty document included, gives "1".
    return SomenteNumeros(identificacao.CpfCnpj).size() == 14 ? "2" : "1";
}

/// The item and sub-item of a service-list code: "14.01" gives 14 and 1, "7.02" gives 7 and 2. A code of fewer
/// than three digits has no sub-item and stops the writing.
std::pair<int, int> ItemESubItem(const QString& codigo)
{
    bool ok = false;
    // Going through a number removes leading zeros, so "07.02" and "7.02" both become 702. A code
    // without digits fails the conversion and is refused below.
    const qint64 numero = SomenteNumeros(codigo).toLongLong(&ok);
    const QString texto = QString::number(numero);
    if (!ok || texto.size() < 3)
        throw dfe::EVEVaDFeErro("Código de serviço inválido: '" + codigo + "'");
    // The sub-item takes two digits, so a value of 1000 or more has a two-digit item and a smaller
    // one a single digit: 1401 splits into "14" and "01", 702 into "7" and "02". Digits past the
    // sub-item are ignored, as in 140101, which also gives 14 and 1.
    const int largura = numero >= 1000 ? 2 : 1;
    return {texto.left(largura).toInt(), texto.mid(largura, 2).toInt()};
}

// Keeps references to the writer and the note, which must both live until GerarRps returns.
class EscritaEquiplano {
public:
    EscritaEquiplano(const Escrita& xml, const TNFSe& nota) : xml(xml), nota(nota) {}

    void GerarRps() const
    {
        xml.Grupo("rps", [&] {
            GerarIdentificacaoRps();
            GerarTomador();
            GerarListaServicos();
            GerarValores();
        });
    }

private:
    void Campo(TdfeTipoCampo tipo, QByteArrayView tag, int minimo, int maximo, Ocorrencia ocorrencia,
               const Valor& valor, QByteArrayView descricao = {}) const
    {
        // Rows here carry no ID; the description is passed on only by the few that supply one.
        xml.Campo(tipo, "", tag, minimo, maximo, ocorrencia, valor, descricao);
    }

    void GerarIdentificacaoRps() const
    {
        const TIdentificacaoRps& rps = nota.IdentificacaoRps;
        // The whole number, up to 15 digits, without its leading zeros.
        Campo(tcInt, "nrRps", 1, 15, Obrigatorio, SomenteNumeros(rps.Numero).toLongLong(), "Numero do RPS");
        // The RPS series fills this element, and the row allows it a single character.
        Campo(tcStr, "nrEmissorRps", 1, 1, Obrigatorio, rps.Serie, "Serie do RPS");
        Campo(tcDatHor, "dtEmissaoRps", 19, 19, Obrigatorio, nota.DataEmissao, "Data de emissão");
        Campo(tcStr, "stRps", 1, 1, Obrigatorio, "1");
        Campo(tcStr, "tpTributacao", 1, 1, Obrigatorio, nota.NaturezaOperacao);
        Campo(tcStr, "isIssRetido", 1, 1, Obrigatorio, nota.Servico.Valores.IssRetido);
    }

    void GerarTomador() const
    {
        const TDadosTomador& tomador = nota.Tomador;
        const TIdentificacaoTomador& identificacao = tomador.IdentificacaoTomador;
        xml.Grupo("tomador", [&] {
            xml.Grupo("documento", [&] {
                Campo(tcStr, "nrDocumento", 1, 14, Obrigatorio, SomenteNumeros(identificacao.CpfCnpj));
                Campo(tcStr, "tpDocumento", 1, 1, Obrigatorio, TipoDeDocumento(identificacao));
                // A minimum of 0 together with Obrigatorio lets a mandatory element be empty, the
                // pairing that Escrita::Vazio also uses. Many of the taker's rows below rely on it
                // when the note lacks the data.
                Campo(tcStr, "dsDocumentoEstrangeiro", 0, 20, Obrigatorio, identificacao.DocTomadorEstrangeiro);
            });
            Campo(tcStr, "nmTomador", 1, 80, Obrigatorio, tomador.RazaoSocial);
            Campo(tcStr, "dsEmail", 0, 80, Obrigatorio, tomador.Contato.Email);
            Campo(tcStr, "nrInscricaoEstadual", 0, 20, Opcional, identificacao.InscricaoEstadual);
            const TEndereco& endereco = tomador.Endereco;
            Campo(tcStr, "dsEndereco", 0, 40, Obrigatorio, endereco.Endereco);
            Campo(tcStr, "nrEndereco", 0, 10, Obrigatorio, endereco.Numero);
            Campo(tcStr, "dsComplemento", 0, 60, Obrigatorio, endereco.Complemento);
            Campo(tcStr, "nmBairro", 0, 25, Obrigatorio, endereco.Bairro);
            Campo(tcStr, "nrCidadeIbge", 0, 7, Obrigatorio, endereco.CodigoMunicipio);
            Campo(tcStr, "nmUf", 0, 2, Obrigatorio, endereco.UF);
            Campo(tcStr, "nmPais", 1, 40, Obrigatorio, endereco.xPais);
            Campo(tcStr, "nrCep", 0, 15, Obrigatorio, SomenteNumeros(endereco.CEP));
            Campo(tcStr, "nrTelefone", 0, 20, Obrigatorio, tomador.Contato.Telefone);
        });
    }

    void GerarListaServicos() const
    {
        const TValores& valores = nota.Servico.Valores;
        // Split before the group opens, so a bad code throws without leaving listaServicos half
        // written.
        const auto [item, subItem] = ItemESubItem(nota.Servico.ItemListaServico);
        xml.Grupo("listaServicos", [&] {
            xml.Grupo("servico", [&] {
                Campo(tcStr, "nrServicoItem", 1, 2, Obrigatorio, QString::number(item));
                Campo(tcStr, "nrServicoSubItem", 1, 2, Obrigatorio, QString::number(subItem));
                // Amounts come from the totals in Valores; the item collection is not read, so a
                // note with several items still yields one servico.
                Campo(tcDe2, "vlServico", 1, 15, Obrigatorio, valores.ValorServicos);
                // The rate is sent as the note holds it, not divided by 100 as in the EL writer,
                // and SemMaximo leaves its size without a practical limit.
                Campo(tcDe2, "vlAliquota", 1, SemMaximo, Obrigatorio, valores.Aliquota);
                // The group appears only for a deduction above zero, and the justification is then
                // mandatory along with the amount.
                if (valores.ValorDeducoes > Currency(0))
                    xml.Grupo("deducao", [&] {
                        Campo(tcDe2, "vlDeducao", 1, 15, Obrigatorio, valores.ValorDeducoes);
                        Campo(tcStr, "dsJustificativaDeducao", 1, 255, Obrigatorio, valores.JustificativaDeducao);
                    });
                Campo(tcDe2, "vlBaseCalculo", 1, 15, Obrigatorio, valores.BaseCalculo);
                Campo(tcDe2, "vlIssServico", 1, 15, Obrigatorio, valores.ValorIss);
                Campo(tcStr, "dsDiscriminacaoServico", 1, 1024, Obrigatorio, nota.Servico.Discriminacao);
            });
        });
    }

    void GerarValores() const
    {
        const TValores& valores = nota.Servico.Valores;
        // The same amount as vlServico above, there being only one service entry.
        Campo(tcDe2, "vlTotalRps", 1, 15, Obrigatorio, valores.ValorServicos);
        Campo(tcDe2, "vlLiquidoRps", 1, 15, Obrigatorio, valores.ValorLiquidoNfse);
        xml.Grupo("retencoes", [&] {
            Campo(tcDe2, "vlCofins", 1, 15, Obrigatorio, valores.ValorCofins);
            Campo(tcDe2, "vlCsll", 1, 15, Obrigatorio, valores.ValorCsll);
            Campo(tcDe2, "vlInss", 1, 15, Obrigatorio, valores.ValorInss);
            Campo(tcDe2, "vlIrrf", 1, 15, Obrigatorio, valores.ValorIr);
            Campo(tcDe2, "vlPis", 1, 15, Obrigatorio, valores.ValorPis);
            // Within the withholdings this is the ISS withheld, ValorIssRetido; the ISS on the
            // service itself was written as vlIssServico.
            Campo(tcDe2, "vlIss", 1, 15, Obrigatorio, valores.ValorIssRetido);
            Campo(tcDe2, "vlAliquotaCofins", 1, SemMaximo, Obrigatorio, valores.AliquotaCofins);
            Campo(tcDe2, "vlAliquotaCsll", 1, SemMaximo, Obrigatorio, valores.AliquotaCsll);
            Campo(tcDe2, "vlAliquotaInss", 1, SemMaximo, Obrigatorio, valores.AliquotaInss);
            Campo(tcDe2, "vlAliquotaIrrf", 1, SemMaximo, Obrigatorio, valores.AliquotaIr);
            Campo(tcDe2, "vlAliquotaPis", 1, SemMaximo, Obrigatorio, valores.AliquotaPis);
        });
    }

    const Escrita& xml;
    const TNFSe& nota;
};

} // namespace

bool TNFSeW_Equiplano::GerarXml()
{
    Comecar();
    TNFSe& nota = Nota();
    // No padding and no loss of leading zeros: number "0012" with series "1" gives "00121",
    // whereas nrRps sends that number as 12.
    nota.InfID.ID = SomenteNumeros(nota.IdentificacaoRps.Numero) + nota.IdentificacaoRps.Serie;
    const Escrita xml(Gerador);
    EscritaEquiplano(xml, nota).GerarRps();
    // GerarRps has closed the rps group by now, so the signature follows it instead of sitting
    // inside.
    AnexarAssinatura();
    return Terminar();
}

} // namespace velvora::nfse
