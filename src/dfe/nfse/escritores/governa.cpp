/*
 * Writes a lot holding a single RPS in the Governa layout. Two prefixes alternate: the group tags
 * take the generator's current one, and the fields within InfRps and ItemRps take prefixo3,
 * switched by ComPrefixo and restored after each block. The provider's city selects the version
 * numbers, and the note's RegRec selects which collection fields appear. GerarXml sets the decimal
 * comma before any amount is written.
 */
#include "dfe/nfse/escritores/governa.h"

#include "base/datas.h"
#include "dfe/nfse/escritores/escrita.h"

namespace velvora::nfse {
namespace {

/// The city whose provider writes the newer file and print versions.
constexpr QLatin1StringView kMunicipioVersao4("3104007");

/// The month of competence: Competencia as a date, or the date of issue when it is not one.
QDate DataDeCompetencia(const TNFSe& nota)
{
    // Competencia is text; when it is empty or cannot be read as a date, the date of issue stands
    // in.
    const QDateTime competencia = LerDataHora(nota.Competencia.trimmed());
    return competencia.isValid() ? competencia.date() : nota.DataEmissao.date();
}

class EscritaGoverna {
public:
    EscritaGoverna(const Escrita& xml, const TNFSe& nota, const QString& prefixo3)
        : xml(xml), nota(nota), prefixo3(prefixo3.toUtf8())
    {
    }

    void GerarLote() const
    {
        // An exact text comparison, so the code must be stored as the bare seven digits. It
        // decides both versions together: "4" and "5" for that city, "1" and "3" for any other.
        const bool versao4 = nota.PrestadorServico.Endereco.CodigoMunicipio == kMunicipioVersao4;
        xml.Grupo("LoteRps", [&] {
            Campo(tcStr, "CodCadBic", 1, 15, Obrigatorio, nota.Prestador.InscricaoMunicipal);
            Campo(tcStr, "VrsArq", 1, 1, Obrigatorio, versao4 ? "4" : "1");
            Campo(tcStr, "ChvAcs", 30, 30, Obrigatorio, nota.Prestador.ChaveAcesso);
            xml.Grupo("Rps", [&] {
                xml.Grupo("InfRps", [&] {
                    // Covers only the fields, not the InfRps tag around them. It ends before
                    // GerarItensRps, whose group tags need the former prefix back.
                    xml.ComPrefixo(prefixo3, [&] {
                        // Calls the writer directly because the private Campo has no parameter for
                        // a description.
                        xml.Campo(tcStr, "", "NumRps", 1, 10, Obrigatorio, nota.IdentificacaoRps.Numero,
                                  "Numero do RPS");
                        Campo(tcStr, "CodVer", 1, 10, Obrigatorio, nota.CodigoVerificacao);
                        Campo(tcStr, "VrsImp", 1, 1, Obrigatorio, versao4 ? "5" : "3");
                        GerarTomador();
                        GerarValores();
                    });
                    GerarItensRps();
                });
            });
        });
    }

private:
    void Campo(TdfeTipoCampo tipo, QByteArrayView tag, int minimo, int maximo, Ocorrencia ocorrencia,
               const Valor& valor) const
    {
        xml.Campo(tipo, "", tag, minimo, maximo, ocorrencia, valor);
    }

    void GerarTomador() const
    {
        const TDadosTomador& tomador = nota.Tomador;
        Campo(tcStr, "NumDocTmd", 11, 14, Obrigatorio, tomador.IdentificacaoTomador.CpfCnpj);
        Campo(tcStr, "InsEstTmd", 1, 20, Obrigatorio, tomador.IdentificacaoTomador.InscricaoEstadual);
        Campo(tcStr, "InsMunTmd", 1, 20, Obrigatorio, tomador.IdentificacaoTomador.InscricaoMunicipal);
        Campo(tcStr, "NomTmd", 5, 100, Obrigatorio, tomador.RazaoSocial);
        Campo(tcStr, "DesEndTmd", 5, 100, Obrigatorio, tomador.Endereco.Endereco);
        Campo(tcStr, "NomBaiTmd", 1, 60, Obrigatorio, tomador.Endereco.Bairro);
        Campo(tcStr, "NomCidTmd", 1, 60, Obrigatorio, tomador.Endereco.xMunicipio);
        Campo(tcStr, "CodEstTmd", 2, 2, Obrigatorio, tomador.Endereco.UF);
        Campo(tcStr, "CEPTmd", 8, 8, Obrigatorio, tomador.Endereco.CEP);
        Campo(tcStr, "EmlTmd", 1, 50, Obrigatorio, "");
    }

    void GerarValores() const
    {
        const TDadosServico& servico = nota.Servico;
        const TValores& valores = servico.Valores;
        // Worked out once because two separate blocks depend on it: the collection fields just
        // below and the place of service near the end. Both must follow the same choice.
        const bool regimeCodificado = *ParaCodigo(nota.RegRec) != 0;
        Campo(tcStr, "CodAti", 4, 10, Obrigatorio, servico.CodigoTributacaoMunicipio);
        Campo(tcDe2, "PerAlq", 1, 15, Obrigatorio, valores.Aliquota);
        if (regimeCodificado) {
            const QDate competencia = DataDeCompetencia(nota);
            Campo(tcStr, "RegRec", 1, 2, Opcional, nota.RegRec);
            Campo(tcStr, "FrmRec", 1, 2, Obrigatorio, nota.FrmRec);
            // Year and month go in separate elements, so a competence in March 2024 gives "2024"
            // and "03". In FormatarData's patterns "mm" is the month, unlike in Qt's own, where it
            // means minutes.
            Campo(tcStr, "AnoCpt", 1, 4, Obrigatorio, FormatarData(competencia, u"yyyy"));
            Campo(tcStr, "MesCpt", 1, 2, Obrigatorio, FormatarData(competencia, u"mm"));
        } else {
            Campo(tcStr, "FrmTrb", 1, 2, Obrigatorio, "11");
            Campo(tcStr, "TipRec", 1, 1, Obrigatorio, nota.TipoRecolhimento);
        }
        Campo(tcStr, "DatEmsRps", 8, 8, Obrigatorio, FormatarData(nota.DataEmissao.date(), u"yyyymmdd"));
        Campo(tcStr, "DatEmsNFSe", 8, 8, Obrigatorio, "");
        Campo(tcDe2, "VlrDed", 1, 16, Obrigatorio, valores.ValorDeducoes);
        Campo(tcDe2, "VlrDsc", 1, 16, Obrigatorio, valores.DescontoCondicionado);
        Campo(tcDe2, "VlrPIS", 1, 16, Obrigatorio, valores.ValorPis);
        Campo(tcDe2, "VlrINSS", 1, 16, Obrigatorio, valores.ValorInss);
        Campo(tcDe2, "VlrCofins", 1, 16, Obrigatorio, valores.ValorCofins);
        Campo(tcDe2, "VlrIR", 1, 16, Obrigatorio, valores.ValorIr);
        Campo(tcDe2, "VlrCSLL", 1, 16, Obrigatorio, valores.ValorCsll);
        // valorOutrasRetencoes, with a small v, is a different member from the OutrasRetencoes
        // that the EL writer reads.
        Campo(tcDe2, "VlrOtrRtn", 1, 16, Obrigatorio, valores.valorOutrasRetencoes);
        Campo(tcStr, "DesOtrRtn", 1, 16, Obrigatorio, valores.DescricaoOutrasRetencoes);
        if (regimeCodificado) {
            // State and city fall back to the taker's address independently of each other, so one
            // may come from the service and the other from the taker.
            const QString uf = servico.UFPrestacao.isEmpty() ? nota.Tomador.Endereco.UF : servico.UFPrestacao;
            const QString municipio =
                servico.CodigoMunicipio.isEmpty() ? nota.Tomador.Endereco.CodigoMunicipio : servico.CodigoMunicipio;
            Campo(tcStr, "EstServ", 1, 2, Opcional, uf);
            // An IBGE city code.
            Campo(tcStr, "MunSvc", 1, 7, Opcional, municipio);
            Campo(tcDe2, "VlrRep", 1, 16, Obrigatorio, valores.ValorRepasse);
        }
        Campo(tcStr, "Obs", 1, 16, Obrigatorio, nota.OutrasInformacoes);
    }

    void GerarItensRps() const
    {
        xml.Grupo("ItensRps", [&] {
            // Numbering starts at 1 and follows the order of the collection. The row allows two
            // digits, so a hundredth item would no longer fit its size.
            int sequencia = 0;
            for (const TItemServicoCollectionItem& item : nota.Servico.ItemServico)
                xml.Grupo("ItemRps", [&] {
                    // Switched anew for each item, so that the ItemRps tags keep the outer prefix
                    // while their fields take prefixo3.
                    xml.ComPrefixo(prefixo3, [&] {
                        Campo(tcInt, "SeqItem", 1, 2, Obrigatorio, ++sequencia);
                        Campo(tcDe2, "QdeSvc", 1, 9, Obrigatorio, item.Quantidade);
                        Campo(tcDe2, "VlrUnt", 1, 16, Obrigatorio, item.ValorUnitario);
                        Campo(tcStr, "DesSvc", 0, 100, Obrigatorio, item.Descricao);
                    });
                });
        });
    }

    const Escrita& xml;
    const TNFSe& nota;
    const QByteArray prefixo3;
};

} // namespace

bool TNFSeW_Governa::GerarXml()
{
    Comecar();
    // Has to precede the writing, since amounts are formatted as they are written. The setting
    // stays on the generator afterwards.
    Gerador.Opcoes.DecimalChar = ',';
    const Escrita xml(Gerador);
    EscritaGoverna(xml, Nota(), Prefixo3).GerarLote();
    return Terminar();
}

} // namespace velvora::nfse
