/*
 * Writes one RPS in either Agili layout, picked by VersaoNFSe. GerarXml stores the identifier in
 * the note and opens the root; a temporary EscritaAgili then walks the note and emits the
 * declaration, and the signature follows inside the same root. Two flags fixed at construction
 * steer the differences between the layouts in names, order, widths and codes. The converters near
 * the end turn the note's enumerations into the layout's codes. The identifier has to be in place
 * before the body is written, because the Rps group's attribute is built from it.
 */
#include "dfe/nfse/escritores/agili.h"

#include "base/numeros.h"
#include "dfe/nfse/escritores/escrita.h"

namespace velvora::nfse {
namespace {

/// A CNAE of seven digits in the layout's mask, "99.9.9-9.99" for the first layout and "9999-999" for the second;
/// any other count of digits as they are.
QString FormatarCnae(const QString& cnae, bool primeiroLeiaute)
{
    // Punctuation is removed first, so 6201-5/01 and 6201501 both give 62.0.1-5.01 in the first
    // layout's mask and 6201-501 in the second's.
    const QString d = SomenteNumeros(cnae);
    if (d.size() != 7)
        return d;
    if (primeiroLeiaute)
        return d.mid(0, 2) + '.' + d.mid(2, 1) + '.' + d.mid(3, 1) + '-' + d.mid(4, 1) + '.' + d.mid(5, 2);
    return d.left(4) + '-' + d.mid(4);
}

/// The federal list's code: the digits as a number, with a point before its last two when it has more than two.
QString CodigoDoServico(const QString& codigo)
{
    // Going through a number drops leading zeros: 0107 becomes 107 and then 1.07, 14.01 becomes
    // 1401 and then 14.01 again, and 07 stays 7 without a point. A text that cannot be read as a
    // number gives 0.
    QString texto = QString::number(LerInteiro(SomenteNumeros(codigo)).value_or(0));
    if (texto.size() > 2)
        texto.insert(texto.size() - 2, '.');
    return texto;
}

// Holds references to the note, the Escrita and both texts, so all of them must outlive it;
// GerarXml uses it as a temporary within one statement. It changes nothing in the note.
class EscritaAgili {
public:
    EscritaAgili(const Escrita& xml, const TNFSe& nota, TVersaoNFSe versao, const QString& identificador,
                 const QString& quebra)
        : xml(xml), nota(nota), v1(versao == ve100), v200(versao == ve200), identificador(identificador), quebra(quebra)
    {
    }

    // The calls run in the order in which the elements appear in the document, so a new element
    // belongs at its place in the sequence, not at the end. The layouts differ even here: the
    // first puts the provider before the Rps group, the second after it.
    void GerarInfDeclaracaoPrestacaoServico() const
    {
        const TDadosServico& servico = nota.Servico;
        // True for stRetencao alone. The second layout's ResponsavelRetencao follows a wider test,
        // each state other than stNormal, so the two conditions are not interchangeable.
        const bool retido = servico.Valores.IssRetido == stRetencao;
        xml.Grupo("InfDeclaracaoPrestacaoServico", [&] {
            if (v1) {
                GerarIdentificacaoPrestador();
                // Only the digits count: a replaced number without a digit is treated as absent,
                // and the element is left out.
                if (const QString substituida = SomenteNumeros(nota.NfseSubstituida); !substituida.isEmpty())
                    Campo(tcStr, "", "NfseSubstituida", 1, 15, Obrigatorio, substituida);
                GerarRps();
            } else {
                GerarRps();
                GerarIdentificacaoPrestador();
            }
            GerarDadosTomador();
            GerarIntermediario();
            GerarConstrucaoCivil();
            if (v1)
                xml.Grupo("RegimeEspecialTributacao", [&] {
                    Campo(tcStr, "", "Codigo", 1, 2, Obrigatorio,
                          RegimeEspecialTributacaoToStrAgili(nota.RegimeEspecialTributacao));
                });
            else
                Campo(tcStr, "#6", "RegimeEspecialTributacao", 1, 1, Obrigatorio, nota.RegimeEspecialTributacao);
            Campo(tcStr, "#7", "OptanteSimplesNacional", 1, 1, Obrigatorio,
                  SimNaoToStrAgili(nota.OptanteSimplesNacional));
            if (v1) {
                // OptanteMEISimei and the ResponsavelISSQN code below are constants in this
                // layout; nothing in the note changes them.
                Campo(tcStr, "", "OptanteMEISimei", 1, 1, Obrigatorio, "0");
                Campo(tcStr, "", "ISSQNRetido", 1, 1, Obrigatorio, retido ? "1" : "0");
                xml.Grupo("ResponsavelISSQN", [&] { Campo(tcStr, "", "Codigo", 1, 2, Opcional, "-3"); });
                Campo(tcStr, "", "CodigoAtividadeEconomica", 1, 140, Obrigatorio,
                      FormatarCnae(servico.CodigoCnae, true));
                // The first layout wraps its coded values in a group with a Codigo inside, as for
                // the special regime above; the second writes the value directly in the element.
                xml.Grupo("ExigibilidadeISSQN", [&] {
                    Campo(tcStr, "", "Codigo", 1, 2, Obrigatorio, ExigibilidadeISSToStrAgili(servico.ExigibilidadeISS));
                });
            } else {
                Campo(tcStr, "", "IssRetido", 1, 1, Obrigatorio, retido ? "1" : "0");
                if (servico.Valores.IssRetido != stNormal)
                    Campo(tcStr, "", "ResponsavelRetencao", 1, 1, Opcional, servico.ResponsavelRetencao);
                // The activity code goes out as the note holds it, punctuation included; for ve200
                // the CodigoCnae that follows repeats the same source reduced to digits.
                Campo(tcStr, "", "CodigoAtividadeEconomica", 1, 140, Obrigatorio, servico.CodigoCnae);
                if (v200)
                    Campo(tcStr, "#30", "CodigoCnae", 1, 15, Opcional, SomenteNumeros(servico.CodigoCnae));
                Campo(tcStr, "", "ExigibilidadeIss", 1, 1, Obrigatorio, servico.ExigibilidadeISS);
            }
            Campo(tcStr, "", "BeneficioProcesso", 1, 30, Opcional, servico.NumeroProcesso);
            if (v1)
                xml.Raiz("MunicipioIncidencia", {}, [&] {
                    Campo(tcInt, "#36", "CodigoMunicipioIBGE", 7, 7, Obrigatorio, servico.MunicipioIncidencia);
                });
            else
                Campo(tcStr, "", "MunicipioIncidencia", 7, 7, Opcional, QString::number(servico.MunicipioIncidencia));
            GerarValores();
            GerarListaServico();
            if (v1)
                Campo(tcStr, "", "Versao", 4, 4, Obrigatorio, "1.00");
        });
    }

private:
    void Campo(TdfeTipoCampo tipo, QByteArrayView id, QByteArrayView tag, int minimo, int maximo, Ocorrencia ocorrencia,
               const Valor& valor, QByteArrayView descricao = {}) const
    {
        xml.Campo(tipo, id, tag, minimo, maximo, ocorrencia, valor, descricao);
    }

    void GerarRps() const
    {
        // The attribute is written only when an attribute name is configured in identificador.
        // With number 12 and series A its value is rps12A, while nota.InfID.ID itself stays 12A.
        const QString atributo =
            identificador.isEmpty() ? QString() : AtributoXml(identificador, "rps" + nota.InfID.ID);
        const TIdentificacaoRps& rps = nota.IdentificacaoRps;
        xml.Grupo("Rps", atributo, [&] {
            xml.Grupo("IdentificacaoRps", [&] {
                Campo(tcStr, "#1", "Numero", 1, 15, Obrigatorio, SomenteNumeros(rps.Numero), "Numero do RPS");
                Campo(tcStr, "#2", "Serie", 1, 5, Obrigatorio, rps.Serie, "Serie do RPS");
                // The first layout's codes carry a minus sign, as in -2, hence the width of two;
                // the second passes the enumeration itself and allows one character.
                if (v1)
                    Campo(tcStr, "#3", "Tipo", 1, 2, Obrigatorio, TipoRPSToStrAgili(rps.Tipo), "Tipo do RPS");
                else
                    Campo(tcStr, "#3", "Tipo", 1, 1, Obrigatorio, rps.Tipo, "Tipo do RPS");
            });
            Campo(tcDat, "#4", "DataEmissao", 10, 10, Obrigatorio, nota.DataEmissao.date(), "Data de emissão");
        });
    }

    void GerarIdentificacaoPrestador() const
    {
        xml.Grupo("IdentificacaoPrestador", [&] {
            Campo(tcStr, "", "ChaveDigital", 32, 32, Obrigatorio, nota.Prestador.ChaveAcesso);
            xml.CpfCnpj("#34", nota.Prestador.Cnpj);
            Campo(tcStr, "#35", "InscricaoMunicipal", 1, 15, Opcional, nota.Prestador.InscricaoMunicipal);
        });
    }

    void GerarDadosTomador() const
    {
        const TDadosTomador& tomador = nota.Tomador;
        // A taker without data is still announced, by an empty element named Tomador instead of
        // the DadosTomador group used for a known one. The early return keeps the two from
        // appearing together.
        if (TomadorSemDados(tomador)) {
            xml.Vazio("Tomador");
            return;
        }
        const TEndereco& endereco = tomador.Endereco;
        // The state EX is the sole mark of a foreign taker; the country code is not consulted.
        // Such a taker gets no identification group, LocalEndereco 2 and the exterior address. Any
        // other state, an empty one included, counts as domestic and gets LocalEndereco 1.
        const bool estrangeiro = endereco.UF == "EX";
        xml.Grupo("DadosTomador", [&] {
            if (!estrangeiro)
                xml.Grupo("IdentificacaoTomador", [&] {
                    xml.CpfCnpj("#36", tomador.IdentificacaoTomador.CpfCnpj);
                    Campo(tcStr, "#37", "InscricaoMunicipal", 1, 15, Opcional,
                          tomador.IdentificacaoTomador.InscricaoMunicipal);
                });
            Campo(tcStr, "#38", "RazaoSocial", 1, 115, Opcional, tomador.RazaoSocial);
            if (estrangeiro) {
                Campo(tcStr, "", "LocalEndereco", 1, 1, Obrigatorio, "2");
                xml.Grupo("EnderecoExterior", [&] {
                    Campo(tcStr, "", "Descricao", 1, 125, Opcional, endereco.Endereco);
                    xml.Grupo("Pais", [&] {
                        Campo(tcStr, "", "CodigoPaisBacen", 4, 4, Obrigatorio, QString::number(endereco.CodigoPais));
                        Campo(tcStr, "", "Descricao", 0, 300, Opcional, endereco.xPais);
                    });
                });
            } else {
                Campo(tcStr, "", "LocalEndereco", 1, 1, Obrigatorio, "1");
                GerarEndereco(endereco);
            }
            // Both elements inside are optional, so without this test a taker with neither
            // telephone nor e-mail would open a group with nothing to put in it.
            if (!tomador.Contato.Telefone.isEmpty() || !tomador.Contato.Email.isEmpty())
                xml.Grupo("Contato", [&] {
                    Campo(tcStr, "#46", "Telefone", 1, v1 ? 14 : 11, Opcional,
                          SomenteNumeros(tomador.Contato.Telefone));
                    Campo(tcStr, "#47", "Email", 1, v1 ? 300 : 120, Opcional, tomador.Contato.Email);
                });
        });
    }

    // Reached for domestic takers only. The two layouts share the street part, with different
    // widths, and part ways at the city: the first nests city and country in groups of their own,
    // the second writes their codes flat.
    void GerarEndereco(const TEndereco& endereco) const
    {
        xml.Grupo("Endereco", [&] {
            Campo(tcStr, "", "TipoLogradouro", 1, v1 ? 120 : 30, Obrigatorio, endereco.TipoLogradouro);
            Campo(tcStr, "#39", "Logradouro", 1, 120, Obrigatorio, endereco.Endereco);
            // The street number may be missing in the first layout but is mandatory in the second,
            // where it may also be longer.
            Campo(tcStr, "#40", "Numero", 1, v1 ? 10 : 15, v1 ? Opcional : Obrigatorio, endereco.Numero);
            Campo(tcStr, "#41", "Complemento", 1, v1 ? 300 : 30, Opcional, endereco.Complemento);
            Campo(tcStr, "#42", "Bairro", 1, v1 ? 120 : 30, Opcional, endereco.Bairro);
            const QString municipio = SomenteNumeros(endereco.CodigoMunicipio);
            const QString pais = QString::number(endereco.CodigoPais);
            if (v1) {
                xml.Grupo("Municipio", [&] {
                    Campo(tcStr, "#43", "CodigoMunicipioIBGE", 7, 7, Opcional, municipio);
                    Campo(tcStr, "", "Descricao", 1, 300, Opcional, endereco.xMunicipio);
                    Campo(tcStr, "#44", "Uf", 2, 2, Opcional, endereco.UF);
                });
                xml.Grupo("Pais", [&] {
                    Campo(tcStr, "", "CodigoPaisBacen", 4, 4, Opcional, pais);
                    Campo(tcStr, "", "Descricao", 0, 300, Opcional, endereco.xPais);
                });
            } else {
                Campo(tcStr, "#43", "CodigoMunicipio", 7, 7, Opcional, municipio);
                Campo(tcStr, "#44", "Uf", 2, 2, Opcional, endereco.UF);
                Campo(tcStr, "", "CodigoPais", 4, 4, Opcional, pais);
            }
            Campo(tcStr, "#45", "Cep", 8, 8, Opcional, SomenteNumeros(endereco.CEP));
        });
    }

    void GerarIntermediario() const
    {
        const TIdentificacaoIntermediarioServico& intermediario = nota.IntermediarioServico;
        // Either a name or a document is enough to bring the group; it is skipped only when both
        // are empty. A municipal registration alone does not count.
        if (intermediario.RazaoSocial.isEmpty() && intermediario.CpfCnpj.isEmpty())
            return;
        xml.Grupo("Intermediario", [&] {
            xml.Grupo("IdentificacaoIntermediario", [&] {
                xml.CpfCnpj("#49", intermediario.CpfCnpj);
                Campo(tcStr, "#50", "InscricaoMunicipal", 1, 15, Opcional, intermediario.InscricaoMunicipal);
            });
            Campo(tcStr, "#48", "RazaoSocial", 1, 115, Opcional, intermediario.RazaoSocial);
        });
    }

    void GerarConstrucaoCivil() const
    {
        const TDadosConstrucaoCivil& obra = nota.ConstrucaoCivil;
        // The work's code decides alone: an Art without a code is not written.
        if (obra.CodigoObra.isEmpty())
            return;
        xml.Grupo("ConstrucaoCivil", [&] {
            Campo(tcStr, "#51", "CodigoObra", 1, 15, Obrigatorio, obra.CodigoObra);
            Campo(tcStr, "#52", "Art", 1, 15, Obrigatorio, obra.Art);
        });
    }

    // Nothing is computed here: tax, base and net value are copied from the note, so they must
    // have been worked out before GerarXml is called. The taxes up to ValorOutrasRetencoes are
    // mandatory, which leaves base, rate and ISS as the optional ones.
    void GerarValores() const
    {
        const TValores& valores = nota.Servico.Valores;
        Campo(tcDe2, "#13", "ValorServicos", 1, 15, Obrigatorio, valores.ValorServicos);
        // Only the unconditional discount is reported; a conditional one has no element here.
        Campo(tcDe2, "#14", "ValorDescontos", 1, 15, Obrigatorio, valores.DescontoIncondicionado);
        Campo(tcDe2, "#15", "ValorPis", 1, 15, Obrigatorio, valores.ValorPis);
        Campo(tcDe2, "#16", "ValorCofins", 1, 15, Obrigatorio, valores.ValorCofins);
        Campo(tcDe2, "#17", "ValorInss", 1, 15, Obrigatorio, valores.ValorInss);
        Campo(tcDe2, "#18", v1 ? "ValorIrrf" : "ValorIr", 1, 15, Obrigatorio, valores.ValorIr);
        Campo(tcDe2, "#19", "ValorCsll", 1, 15, Obrigatorio, valores.ValorCsll);
        Campo(tcDe2, "#23", "ValorOutrasRetencoes", 1, 15, Obrigatorio, valores.OutrasRetencoes);
        if (v1) {
            Campo(tcDe2, "#24", "ValorBaseCalculoISSQN", 1, 15, Opcional, valores.BaseCalculo);
            Campo(tcDe2, "#25", "AliquotaISSQN", 1, 5, Opcional, valores.Aliquota);
            Campo(tcDe2, "#21", "ValorISSQNCalculado", 1, 15, Opcional, valores.ValorIss);
            // The first layout gives the ISS twice from the same value, as calculated and as due.
            // The due one is written just for a note marked snNao, so an opting company shows the
            // calculated value alone.
            if (nota.OptanteSimplesNacional == snNao)
                Campo(tcDe2, "#21", "ValorISSQNRecolher", 1, 15, Opcional, valores.ValorIss);
        } else {
            Campo(tcDe2, "#24", "ValorBaseCalculoIss", 1, 15, Opcional, valores.BaseCalculo);
            Campo(tcDe2, "#25", "Aliquota", 1, 5, Opcional, valores.Aliquota);
            Campo(tcDe2, "#21", "ValorIss", 1, 15, Opcional, valores.ValorIss);
        }
        // Always zero, independent of the deductions in the note.
        Campo(tcDe2, "", "ValorDeducaoConstCivil", 1, 15, Obrigatorio, Currency(0));
        Campo(tcDe2, "", "ValorLiquido", 1, 15, Obrigatorio, valores.ValorLiquidoNfse);
        if (v1)
            Campo(tcStr, "", "Observacao", 1, 4000, Opcional, nota.OutrasInformacoes);
    }

    void GerarListaServico() const
    {
        xml.Grupo("ListaServico", [&] {
            // Each item gets its own DadosServico, in the order of the collection; with no items
            // the group is opened with nothing inside.
            for (const TItemServicoCollectionItem& item : nota.Servico.ItemServico)
                xml.Grupo("DadosServico", [&] {
                    xml.Discriminacao("#32", "Discriminacao", 1, 2000, Obrigatorio, item.Discriminacao, quebra);
                    const QString codigo = CodigoDoServico(item.CodLCServ);
                    if (v1) {
                        // The CNAE belongs to the service as a whole, not to the item, so each
                        // item repeats the same one.
                        Campo(tcStr, "#30", "CodigoCnae", 1, 7, Opcional, FormatarCnae(nota.Servico.CodigoCnae, true));
                        Campo(tcStr, "#29", "ItemLei116", 1, 140, Obrigatorio, codigo);
                        // The first layout takes quantities with four decimals, the second with
                        // two: 1.2345 keeps all its places only in the first.
                        Campo(tcDe4, "#13", "Quantidade", 1, 17, Obrigatorio, item.Quantidade);
                    } else {
                        Campo(tcStr, "#29", "ItemLei116", 1, 15, Opcional, codigo);
                        Campo(tcDe2, "#13", "Quantidade", 1, 17, Obrigatorio, item.Quantidade);
                    }
                    Campo(tcDe2, "#13", "ValorServico", 1, 15, Obrigatorio, item.ValorUnitario);
                    Campo(tcDe2, "#14", "ValorDesconto", 1, 15, Obrigatorio, item.DescontoIncondicionado);
                });
        });
    }

    const Escrita& xml;
    const TNFSe& nota;
    // v1 selects the first layout, and v200 only adds CodigoCnae within the second. Both false is
    // a valid state, the second layout without that element; both true cannot occur, since they
    // test one version.
    const bool v1, v200;
    const QString& identificador;
    const QString& quebra;
};

} // namespace

QString TipoRPSToStrAgili(TnfseTipoRPS tipo)
{
    // There is no default case, so a compiler can point out an enumerator added without a code.
    // The codes skip -3 and cannot be derived from the position.
    switch (tipo) {
    case trRPS: return "-2";
    case trNFConjugada: return "-4";
    case trCupom: return "-5";
    }
    return {};
}

QString RegimeEspecialTributacaoToStrAgili(TnfseRegimeEspecialTributacao regime)
{
    // These codes also skip -3, so each one is spelt out. The regimes not listed fall to the
    // default and give an empty text.
    switch (regime) {
    case retNenhum: return "-1";
    case retEstimativa: return "-2";
    case retCooperativa: return "-4";
    case retMicroempresarioIndividual: return "-5";
    case retMicroempresarioEmpresaPP: return "-6";
    default: return {};
    }
}

QString ExigibilidadeISSToStrAgili(TnfseExigibilidadeISS exigibilidade)
{
    // Taken out before the arithmetic below, which would otherwise give this value a code as well.
    if (exigibilidade == exiISSFixo)
        return {};
    // Counts down from the enumerator's value: 0 gives -1 and 3 gives -4. The order of
    // TnfseExigibilidadeISS is thus part of the format, and inserting or moving an enumerator
    // changes the codes written.
    return QString::number(-1 - int(exigibilidade));
}

QString SimNaoToStrAgili(TnfseSimNao valor)
{
    // Anything other than snSim is written as 0, so an unset answer reads as no.
    return valor == snSim ? "1" : "0";
}

bool TNFSeW_Agili::GerarXml()
{
    Comecar();
    DefTipos = ServicoEnviar;
    DeclararNameSpace();
    TNFSe& nota = Nota();
    // The number loses its punctuation but the series is kept as it is: 1.234 with series A gives
    // 1234A.
    nota.InfID.ID = SomenteNumeros(nota.IdentificacaoRps.Numero) + nota.IdentificacaoRps.Serie;
    const Escrita xml(Gerador);
    xml.Raiz("Rps", Atributo, [&] {
        EscritaAgili(xml, nota, VersaoNFSe, Identificador, QuebradeLinha).GerarInfDeclaracaoPrestacaoServico();
        // Must stay inside the root's callback and after the declaration, so that the signature
        // lands within Rps behind the data.
        AnexarAssinatura();
    });
    return Terminar();
}

} // namespace velvora::nfse
