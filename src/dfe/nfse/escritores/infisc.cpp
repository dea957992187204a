/*
 * Writes a service note as an NFS-e document in layout 1.0 or 1.1. GerarXml prepares the generator
 * and the note's id, lets a short-lived EscritaInfisc write the body, then runs the signature and
 * closing steps. GerarNFSe fixes the order of the groups and picks the _v10 or _v11 method where
 * the layouts part; identification, works data, carrier and the taker's document and address share
 * one method. The item groups must come before the totals, because they add up the ISS base and
 * value in the writer's dTotBCISS and dTotISS, which the totals group reads back.
 */
#include "dfe/nfse/escritores/infisc.h"

#include "base/datas.h"
#include "base/numeros.h"
#include "dfe/municipios/municipios.h"
#include "dfe/nfse/escritores/escrita.h"

namespace velvora::nfse {
namespace {

/// The city of an IBGE code as "name/UF", empty for a code that is not a number or that the table lacks.
QString NomeDaCidade(QStringView codigo)
{
    // Text that does not parse is looked up as code 0, so the table alone decides what comes back.
    return municipios::CodIBGEToNomeMunicipio(int(LerInteiro(codigo).value_or(0)));
}

/// The same up to its "/".
QString NomeAntesDaBarra(QStringView codigo)
{
    const QString nome = NomeDaCidade(codigo);
    // "Campo Bom/RS" has its slash at index 9, so left(9) gives "Campo Bom". With no slash indexOf
    // returns -1, and the result is empty rather than the whole text.
    const qsizetype barra = nome.indexOf('/');
    return barra < 0 ? QString() : nome.left(barra);
}

/// "1" for the Simples Nacional, "2" for a small company, "3" for the profit regimes, else nothing.
QString RegimeTributario(TnfseRegimeEspecialTributacao regime)
{
    // The empty default is a signal: GerarRegimeTributario leaves the element out for it instead
    // of writing an empty one.
    switch (regime) {
    case retSimplesNacional: return "1";
    case retMicroempresarioEmpresaPP: return "2";
    case retLucroReal:
    case retLucroPresumido: return "3";
    default: return {};
    }
}

/// The city whose notes leave out the environment, form and global contract of version 1.1.
constexpr QLatin1StringView kMunicipioSemAmbiente("4308607");

// Writes the body of one note. It holds references, so the Escrita, the note and the writer must
// outlive it. Its methods are const, yet the two item methods still change the totals in the
// writer, since constness does not reach through a reference member.
class EscritaInfisc {
public:
    EscritaInfisc(const Escrita& xml, const TNFSe& nota, TNFSeW_Infisc& escritor)
        : xml(xml), nota(nota), escritor(escritor)
    {
    }

    // Opens the root and its versioned child, then writes the groups in a fixed order inside
    // nested lambdas, so that each group closes after its content. The order of the calls is the
    // order of the elements in the document.
    void GerarNFSe(bool v10) const
    {
        xml.Grupo("NFS-e", [&] {
            xml.Grupo("infNFSe", AtributoXml(u"versao", v10 ? u"1.00" : u"1.1"), [&] {
                GerarIdentificacao(v10);
                if (v10) {
                    GerarEmitente_v10();
                    GerarTomador_v10();
                } else {
                    GerarPrestador_v11();
                    GerarTomador_v11();
                }
                // Both layouts share this test: the works data depend on the kind of global
                // contract, not on whether the note's ConstrucaoCivil record is filled.
                if (nota.EmpreitadaGlobal == EgConstrucaoCivil)
                    GerarDadosObra();
                GerarTransportadora();
                if (v10) {
                    // This call has to stay ahead of GerarTotal_v10, which reads the ISS sums
                    // gathered here. Swapped, the totals would show the sums left by the previous
                    // document, or zero in a new writer.
                    GerarDetalhamento_v10();
                    GerarTotal_v10();
                    // Trimming serves the test alone: text made of blanks writes no group, but
                    // other text keeps its leading blanks, and these count towards the 100
                    // characters taken.
                    if (!nota.OutrasInformacoes.trimmed().isEmpty())
                        xml.Grupo("Observacoes",
                                  [&] { Campo(tcStr, "xinf", 1, 100, Obrigatorio, nota.OutrasInformacoes.left(100)); });
                } else {
                    // As in 1.0, the items go first because GerarTotal_v11 uses their sums. The
                    // invoices follow the totals and depend on the note's parcels alone.
                    GerarDetalhamento_v11();
                    GerarTotal_v11();
                    GerarFaturas_v11();
                    Campo(tcStr, "infAdicLT", 1, 100, Obrigatorio, QString::number(nota.Servico.MunicipioIncidencia));
                    for (qsizetype inicio = 0; inicio < nota.OutrasInformacoes.size(); inicio += 250)
                        Campo(tcStr, "infAdic", 1, 100, Obrigatorio, nota.OutrasInformacoes.mid(inicio, 250));
                }
            });
        });
    }

private:
    // Shortens the calls below by always passing an empty second argument to Escrita::Campo.
    // Limits, occurrence and description go through unchanged, so any rule about them is applied
    // there and not in this class.
    void Campo(TdfeTipoCampo tipo, QByteArrayView tag, int minimo, int maximo, Ocorrencia ocorrencia,
               const Valor& valor, QByteArrayView descricao = {}) const
    {
        xml.Campo(tipo, "", tag, minimo, maximo, ocorrencia, valor, descricao);
    }

    // Writes the identification for both layouts. They share the fields from cNFS-e to tpEmis,
    // except that natOp and cMunFG appear in 1.0 alone; after tpEmis each layout has its own
    // ending.
    void GerarIdentificacao(bool v10) const
    {
        xml.Grupo("Id", [&] {
            // Takes the characters at positions 30 to 38, counted from zero, which are the last
            // nine of a 39-character key. A key of 30 characters or fewer gives an empty string,
            // as mid does not fail past the end.
            Campo(tcStr, "cNFS-e", 1, 9, Obrigatorio, nota.ChaveNFSe.mid(30, 9));
            if (v10)
                Campo(tcStr, "natOp", 1, 50, Obrigatorio, nota.NaturezaOperacao);
            Campo(tcStr, "mod", 1, 2, Obrigatorio, nota.ModeloNFSe);
            Campo(tcStr, "serie", 1, 3, Obrigatorio, nota.SeriePrestacao);
            Campo(tcStr, "nNFS-e", 1, 9, Obrigatorio, nota.Numero);
            // In these patterns mm is the month and nn the minute. QDate and QTime format strings
            // use MM and mm for the same parts, so the two kinds of pattern cannot be exchanged.
            Campo(tcStr, "dEmi", 1, 10, Obrigatorio, FormatarData(nota.DataEmissao.date(), u"yyyy-mm-dd"));
            Campo(tcStr, "hEmi", 1, 10, Obrigatorio, FormatarHora(nota.DataEmissao.time(), u"hh:nn"));
            Campo(tcStr, "tpNF", 1, 1, Obrigatorio, "1");
            if (v10)
                Campo(tcStr, "cMunFG", 1, 7, Obrigatorio, nota.Servico.CodigoMunicipio);
            Campo(tcStr, "refNF", 1, 39, Obrigatorio, nota.ChaveNFSe);
            Campo(tcStr, "tpEmis", 1, 1, Obrigatorio, nota.TipoEmissao);
            // Layout 1.0 ends here with a constant "N", whatever nota.Cancelada holds. The return
            // leaves just the lambda: the Id group is still closed and GerarNFSe goes on with the
            // next group.
            if (v10) {
                Campo(tcStr, "anulada", 1, 1, Obrigatorio, "N");
                return;
            }
            Campo(tcStr, "cancelada", 1, 1, Obrigatorio, SimNaoInfiscToStr(nota.Cancelada));
            Campo(tcStr, "canhoto", 1, 1, Obrigatorio, nota.Canhoto);
            // The provider's city code is compared as text, so it must hold exactly the seven
            // digits of the constant to match. For any other city, an empty code included, the
            // three fields are written.
            if (nota.PrestadorServico.Endereco.CodigoMunicipio != kMunicipioSemAmbiente) {
                Campo(tcStr, "ambienteEmi", 1, 1, Obrigatorio, nota.Producao);
                Campo(tcStr, "formaEmi", 1, 1, Obrigatorio, "2");
                Campo(tcStr, "empreitadaGlobal", 1, 1, Obrigatorio, nota.EmpreitadaGlobal);
            }
        });
    }

    void GerarRegimeTributario() const
    {
        // The element is left out altogether when the regime has no code, although it is declared
        // Obrigatorio. Both provider methods call this last, so it closes their group.
        if (const QString regime = RegimeTributario(nota.RegimeEspecialTributacao); !regime.isEmpty())
            Campo(tcStr, "regimeTrib", 1, 1, Obrigatorio, regime);
    }

    // Draws on two records of the note: the CNPJ and municipal registration come from
    // nota.Prestador, while names, address and phone come from nota.PrestadorServico. Filling one
    // of them is not enough.
    void GerarEmitente_v10() const
    {
        const TDadosPrestador& dados = nota.PrestadorServico;
        const TEndereco& endereco = dados.Endereco;
        xml.Grupo("emit", [&] {
            // Punctuation is removed first because the field asks for exactly 14 characters:
            // "12.345.678/0001-95" has 18 and becomes "12345678000195".
            Campo(tcStr, "CNPJ", 14, 14, Obrigatorio, SomenteNumeros(nota.Prestador.Cnpj));
            Campo(tcStr, "xNome", 1, 100, Obrigatorio, dados.RazaoSocial);
            Campo(tcStr, "xFant", 1, 60, Obrigatorio, dados.NomeFantasia);
            Campo(tcStr, "IM", 1, 15, Obrigatorio, nota.Prestador.InscricaoMunicipal);
            xml.Grupo("end", [&] {
                Campo(tcStr, "xLgr", 1, 100, Obrigatorio, endereco.Endereco);
                Campo(tcStr, "nro", 1, 15, Obrigatorio, endereco.Numero);
                Campo(tcStr, "xCpl", 1, 100, Obrigatorio, endereco.Complemento);
                Campo(tcStr, "xBairro", 1, 100, Obrigatorio, endereco.Bairro);
                Campo(tcStr, "cMun", 1, 7, Obrigatorio, endereco.CodigoMunicipio);
                // The city name is derived from the code, not read from the address, so a code the
                // table lacks gives an empty name here even if the note carries one.
                Campo(tcStr, "xMun", 1, 60, Obrigatorio, NomeAntesDaBarra(endereco.CodigoMunicipio));
                Campo(tcStr, "UF", 1, 2, Obrigatorio, endereco.UF);
                Campo(tcStr, "CEP", 1, 8, Obrigatorio, SomenteNumeros(endereco.CEP));
                Campo(tcInt, "cPais", 1, 100, Obrigatorio, endereco.CodigoPais);
                Campo(tcStr, "xPais", 1, 100, Obrigatorio, endereco.xPais);
                // In 1.0 the phone belongs to the address group; in 1.1 it follows that group.
                Campo(tcStr, "fone", 1, 13, Obrigatorio, SomenteNumeros(dados.Contato.Telefone));
            });
            GerarRegimeTributario();
        });
    }

    // The 1.1 counterpart of GerarEmitente_v10, fed by the same two records. It adds the e-mail
    // and the state registration and has no address complement. CNPJ and CEP are passed as the
    // note holds them, so whoever fills the note decides whether they carry punctuation.
    void GerarPrestador_v11() const
    {
        const TDadosPrestador& dados = nota.PrestadorServico;
        const TEndereco& endereco = dados.Endereco;
        xml.Grupo("prest", [&] {
            Campo(tcStr, "CNPJ", 1, 14, Obrigatorio, nota.Prestador.Cnpj);
            Campo(tcStr, "xNome", 1, 100, Obrigatorio, dados.RazaoSocial);
            Campo(tcStr, "xFant", 1, 60, Obrigatorio, dados.NomeFantasia);
            Campo(tcStr, "IM", 1, 15, Obrigatorio, nota.Prestador.InscricaoMunicipal);
            Campo(tcStr, "xEmail", 1, 50, Obrigatorio, dados.Contato.Email);
            xml.Grupo("end", [&] {
                Campo(tcStr, "xLgr", 1, 100, Obrigatorio, endereco.Endereco);
                Campo(tcStr, "nro", 1, 15, Obrigatorio, endereco.Numero);
                Campo(tcStr, "xBairro", 1, 100, Obrigatorio, endereco.Bairro);
                Campo(tcStr, "cMun", 1, 7, Obrigatorio, endereco.CodigoMunicipio);
                Campo(tcStr, "xMun", 1, 60, Obrigatorio, NomeAntesDaBarra(endereco.CodigoMunicipio));
                Campo(tcStr, "UF", 1, 2, Obrigatorio, endereco.UF);
                Campo(tcStr, "CEP", 1, 8, Obrigatorio, endereco.CEP);
                Campo(tcInt, "cPais", 1, 100, Obrigatorio, endereco.CodigoPais);
                Campo(tcStr, "xPais", 1, 100, Obrigatorio, endereco.xPais);
            });
            Campo(tcStr, "fone", 1, 13, Obrigatorio, SomenteNumeros(dados.Contato.Telefone));
            Campo(tcStr, "IE", 1, 15, Obrigatorio, nota.Prestador.InscricaoEstadual);
            GerarRegimeTributario();
        });
    }

    /// CPF for exactly 11 digits, CNPJ for any other count, the digits alone.
    void GerarDocumentoDoTomador() const
    {
        const QString digitos = SomenteNumeros(nota.Tomador.IdentificacaoTomador.CpfCnpj);
        // The count is taken after punctuation is removed, so "123.456.789-09" has 11 digits and
        // goes out as a CPF. A taker with no document falls to the other branch and hands an empty
        // string to CNPJ.
        if (digitos.size() == 11)
            Campo(tcStr, "CPF", 1, 11, Obrigatorio, digitos);
        else
            Campo(tcStr, "CNPJ", 1, 14, Obrigatorio, digitos);
    }

    /// The taker's address; version 1.0 writes the city with its state and a fixed country.
    void GerarEnderecoDoTomador(bool v10) const
    {
        const TEndereco& endereco = nota.Tomador.Endereco;
        xml.Grupo("ender", [&] {
            Campo(tcStr, "xLgr", 1, 100, Obrigatorio, endereco.Endereco);
            Campo(tcStr, "nro", 1, 15, Obrigatorio, endereco.Numero);
            Campo(tcStr, "xCpl", 1, 100, Obrigatorio, endereco.Complemento);
            Campo(tcStr, "xBairro", 1, 100, Obrigatorio, endereco.Bairro);
            Campo(tcStr, "cMun", 1, 7, Obrigatorio, endereco.CodigoMunicipio);
            // For the same code 1.0 gets "Campo Bom/RS" and 1.1 "Campo Bom".
            Campo(tcStr, "xMun", 1, 60, Obrigatorio,
                  v10 ? NomeDaCidade(endereco.CodigoMunicipio) : NomeAntesDaBarra(endereco.CodigoMunicipio));
            Campo(tcStr, "UF", 1, 2, Obrigatorio, endereco.UF);
            Campo(tcStr, "CEP", 1, 8, Obrigatorio, v10 ? SomenteNumeros(endereco.CEP) : endereco.CEP);
            // In 1.0 the country held in the taker's address is ignored and the phone closes the
            // group. In 1.1 the country comes from the note, and GerarTomador_v11 writes the phone
            // at the end of TomS instead.
            if (v10) {
                Campo(tcStr, "cPais", 1, 4, Obrigatorio, "1058");
                Campo(tcStr, "xPais", 1, 100, Obrigatorio, "Brasil");
                Campo(tcStr, "fone", 1, 13, Obrigatorio, SomenteNumeros(nota.Tomador.Contato.Telefone));
            } else {
                Campo(tcInt, "cPais", 1, 100, Obrigatorio, endereco.CodigoPais);
                Campo(tcStr, "xPais", 1, 100, Obrigatorio, endereco.xPais);
            }
        });
    }

    // Writes the taker for 1.0. The document and the address come from the methods shared with
    // 1.1; the flag passed to the address must match the layout, since nothing else tells that
    // method which one is being written.
    void GerarTomador_v10() const
    {
        const TDadosTomador& tomador = nota.Tomador;
        xml.Grupo("TomS", [&] {
            GerarDocumentoDoTomador();
            Campo(tcStr, "xNome", 1, 100, Obrigatorio, tomador.RazaoSocial);
            GerarEnderecoDoTomador(true);
            Campo(tcStr, "xEmail", 1, 100, Obrigatorio, tomador.Contato.Email);
            Campo(tcStr, "IM", 1, 15, Obrigatorio, tomador.IdentificacaoTomador.InscricaoMunicipal);
            // Zero stands for no city of incidence and leaves the element out. Code 4303905 gets a
            // fixed text with a hyphen, "Campo Bom-RS", where the other codes take the table's
            // "name/UF" form with a slash.
            if (const int incidencia = nota.Servico.MunicipioIncidencia; incidencia != 0)
                Campo(tcStr, "Praca", 1, 60, Obrigatorio,
                      incidencia == 4303905 ? QString("Campo Bom-RS") : municipios::CodIBGEToNomeMunicipio(incidencia));
        });
    }

    // Differs from the 1.0 taker in more than the address: the e-mail is optional here, the state
    // registration is added, Praca is absent, and the phone is an optional field that keeps its
    // punctuation.
    void GerarTomador_v11() const
    {
        const TDadosTomador& tomador = nota.Tomador;
        xml.Grupo("TomS", [&] {
            GerarDocumentoDoTomador();
            Campo(tcStr, "xNome", 1, 100, Obrigatorio, tomador.RazaoSocial);
            GerarEnderecoDoTomador(false);
            Campo(tcStr, "xEmail", 1, 100, Opcional, tomador.Contato.Email);
            Campo(tcStr, "IE", 1, 15, Obrigatorio, tomador.IdentificacaoTomador.InscricaoEstadual);
            Campo(tcStr, "IM", 1, 15, Obrigatorio, tomador.IdentificacaoTomador.InscricaoMunicipal);
            Campo(tcStr, "fone", 1, 100, Opcional, tomador.Contato.Telefone);
        });
    }

    // Writes the address and registrations of the works. GerarNFSe has already decided that the
    // group is due, so nothing is tested here, and the address fields go out as obligatory even if
    // the record is blank.
    void GerarDadosObra() const
    {
        const TDadosConstrucaoCivil& obra = nota.ConstrucaoCivil;
        xml.Grupo("dadosDaObra", [&] {
            Campo(tcStr, "xLogObra", 1, 100, Obrigatorio, obra.LogradouroObra);
            Campo(tcStr, "xComplObra", 1, 100, Obrigatorio, obra.ComplementoObra);
            Campo(tcStr, "vNumeroObra", 1, 6, Obrigatorio, obra.NumeroObra);
            Campo(tcStr, "xBairroObra", 1, 100, Obrigatorio, obra.BairroObra);
            Campo(tcStr, "xCepObra", 1, 8, Obrigatorio, obra.CEPObra);
            Campo(tcStr, "cCidadeObra", 1, 7, Obrigatorio, obra.CodigoMunicipioObra);
            // The city name follows from the code, as in the other addresses, while the state is
            // taken from the record; the two agree only if the record itself is consistent.
            Campo(tcStr, "xCidadeObra", 1, 60, Obrigatorio, NomeAntesDaBarra(obra.CodigoMunicipioObra));
            Campo(tcStr, "xUfObra", 1, 2, Obrigatorio, obra.UFObra);
            Campo(tcInt, "cPaisObra", 1, 100, Obrigatorio, obra.CodigoPaisObra);
            Campo(tcStr, "xPaisObra", 1, 100, Obrigatorio, obra.xPaisObra);
            Campo(tcStr, "numeroArt", 1, 12, Opcional, obra.Art);
            Campo(tcStr, "numeroCei", 1, 12, Opcional, obra.nCei);
            Campo(tcStr, "numeroProj", 1, 15, Opcional, obra.nProj);
            Campo(tcStr, "numeroMatri", 1, 15, Opcional, obra.nMatri);
        });
    }

    void GerarTransportadora() const
    {
        const TDadosTransportadora& t = nota.Transportadora;
        // The carrier's document is the mark of its presence: without it the whole group is
        // skipped, even if a name or plate is filled in.
        if (t.xCpfCnpjTrans.isEmpty())
            return;
        xml.Grupo("transportadora", [&] {
            Campo(tcStr, "xNomeTrans", 1, 100, Obrigatorio, t.xNomeTrans);
            Campo(tcStr, "xCpfCnpjTrans", 1, 14, Obrigatorio, t.xCpfCnpjTrans);
            Campo(tcStr, "xInscEstTrans", 1, 15, Obrigatorio, t.xInscEstTrans);
            Campo(tcStr, "xPlacaTrans", 1, 7, Obrigatorio, t.xPlacaTrans);
            Campo(tcStr, "xEndTrans", 1, 100, Obrigatorio, t.xEndTrans);
            Campo(tcInt, "cMunTrans", 1, 7, Obrigatorio, t.cMunTrans);
            Campo(tcStr, "xMunTrans", 1, 60, Obrigatorio, t.xMunTrans);
            Campo(tcStr, "xUfTrans", 1, 2, Obrigatorio, t.xUFTrans);
            Campo(tcInt, "cPaisTrans", 1, 4, Obrigatorio, t.cPaisTrans);
            Campo(tcStr, "xPaisTrans", 1, 100, Obrigatorio, t.xPaisTrans);
            // The enumerator is turned into its text code and then into a number for the integer
            // field. toInt gives 0 for a code that is not numeric.
            Campo(tcInt, "vTipoFreteTrans", 1, 1, Obrigatorio, QString(ParaCodigo(t.vTipoFreteTrans)).toInt());
        });
    }

    /// A withholding's label and value, when it has a value; the value's element is "v" and the tag unless named.
    void Retencao(QByteArrayView tag, const char* rotulo, Currency valor, QByteArrayView tagDoValor = {}) const
    {
        // Zero and negative amounts write neither label nor value, so the two elements appear
        // together or not at all.
        if (valor <= Currency(0))
            return;
        // The tag is given without its first letter: "RetIRF" yields xRetIRF for the label and
        // vRetIRF for the amount. With "vtRetINSS" as tagDoValor, "RetINSS" yields xRetINSS and
        // vtRetINSS.
        Campo(tcStr, 'x' + tag.toByteArray(), 1, SemMaximo, Obrigatorio, rotulo);
        Campo(tcDe2, tagDoValor.isEmpty() ? 'v' + tag.toByteArray() : tagDoValor, 1, 15, Obrigatorio, valor);
    }

    // Writes one det group per service item and gathers the ISS sums on the way. The withholding
    // amounts are read from the note's values, not from the item, so each det carries the same
    // figures.
    void GerarDetalhamento_v10() const
    {
        const TDadosServico& servico = nota.Servico;
        const TValores& valores = servico.Valores;
        // The sums live in the writer, which can produce more than one document, so they restart
        // here; otherwise the next note would include the items of the one before.
        escritor.dTotBCISS = 0;
        escritor.dTotISS = 0;
        int n = 0;
        for (const TItemServicoCollectionItem& item : servico.ItemServico)
            xml.Grupo("det", [&] {
                // The counter sits outside the lambda and is captured by reference, so it keeps
                // counting across items and the first one gets 1.
                Campo(tcStr, "nItem", 1, 2, Obrigatorio, QString::number(++n));
                xml.Grupo("serv", [&] {
                    Campo(tcStr, "cServ", 1, 60, Obrigatorio, item.CodServ);
                    // With a description of "Limpeza" and a list item of "7.10" the text becomes
                    // "Limpeza (Class.: 7.10)". The suffix counts towards the 120 characters of
                    // xServ.
                    const QString classe =
                        servico.ItemListaServico.isEmpty() ? QString() : " (Class.: " + servico.ItemListaServico + ")";
                    Campo(tcStr, "xServ", 1, 120, Obrigatorio, item.Descricao + classe);
                    Campo(tcStr, "uTrib", 1, 6, Obrigatorio, "UN");
                    Campo(tcDe2, "qTrib", 1, 15, Obrigatorio, item.Quantidade);
                    // The unit price uses the three-decimal type here, unlike the two decimals of
                    // 1.1.
                    Campo(dfe::tcDe3, "vUnit", 1, 15, Obrigatorio, item.ValorUnitario);
                    Campo(tcDe2, "vServ", 1, 15, Obrigatorio, item.ValorServicos);
                    Campo(tcDe2, "vDesc", 1, 15, Obrigatorio, item.DescontoIncondicionado);
                    Campo(tcDe2, "vBCISS", 1, 15, Obrigatorio, item.BaseCalculo);
                    Campo(tcDe2, "pISS", 1, 15, Obrigatorio, item.Aliquota);
                    Campo(tcDe2, "vISS", 1, 15, Obrigatorio, item.ValorIss);
                    // Adds exactly what this item has just written, so the totals group agrees
                    // with the items by construction. Items of 100.00 and 50.00 leave a base of
                    // 150.00.
                    escritor.dTotBCISS += item.BaseCalculo.ToDouble();
                    escritor.dTotISS += item.ValorIss.ToDouble();
                    if (valores.ValorInss > Currency(0))
                        Campo(tcDe2, "vRetINSS", 1, 15, Obrigatorio, valores.ValorInss);
                    Campo(tcDe2, "pRed", 1, 15, Obrigatorio, Currency(0));
                    Campo(tcDe2, "vRed", 1, 15, Obrigatorio, Currency(0));
                    Retencao("RetIRF", "Retenção IRRF", valores.ValorIr);
                    Retencao("RetLei10833-COFINS", "Retenção COFINS", valores.ValorCofins);
                    Retencao("RetLei10833-CSLL", "Retenção CSLL", valores.ValorCsll);
                    Retencao("RetLei10833-PIS-PASEP", "Retenção PIS", valores.ValorPis);
                });
                xml.Grupo("ISSST", [&] { Campo(tcDe2, "vISSST", 1, 15, Obrigatorio, Currency(0)); });
            });
    }

    // The 1.1 items, where the ISS part depends on the code of IssRetido, read once for the whole
    // note. Code "2" writes base, rate and value inside serv and adds to the sums; code "1" writes
    // an ISSST group after serv; with any other code neither appears.
    void GerarDetalhamento_v11() const
    {
        const TDadosServico& servico = nota.Servico;
        const TValores& valores = servico.Valores;
        const QString retencao = ParaCodigo(valores.IssRetido);
        escritor.dTotBCISS = 0;
        escritor.dTotISS = 0;
        int n = 0;
        for (const TItemServicoCollectionItem& item : servico.ItemServico)
            xml.Grupo("det", [&] {
                Campo(tcStr, "nItem", 1, 2, Obrigatorio, QString::number(++n));
                xml.Grupo("serv", [&] {
                    Campo(tcStr, "cServ", 1, 2, Obrigatorio, item.CodServ);
                    Campo(tcStr, "cLCServ", 1, 4, Obrigatorio, item.CodLCServ);
                    Campo(tcStr, "xServ", 1, 120, Obrigatorio, item.Descricao);
                    Campo(tcStr, "localTributacao", 1, 4, Obrigatorio, QString::number(servico.MunicipioIncidencia));
                    Campo(tcStr, "localVerifResServ", 1, 4, Obrigatorio, "1");
                    Campo(tcStr, "uTrib", 1, 6, Obrigatorio, item.Unidade);
                    Campo(tcDe2, "qTrib", 1, 15, Obrigatorio, item.Quantidade);
                    Campo(tcDe2, "vUnit", 1, 15, Obrigatorio, item.ValorUnitario);
                    Campo(tcDe2, "vServ", 1, 15, Obrigatorio, item.ValorServicos);
                    Campo(tcDe2, "vDesc", 1, 15, Obrigatorio, item.DescontoIncondicionado);
                    Campo(tcDe2, "vDed", 1, 15, Opcional, item.vDed);
                    // The sums grow in this branch alone. Two items with a base of 100.00 and ISS
                    // of 3.00 leave 200.00 and 6.00 under code "2", but both sums stay 0 under
                    // code "1".
                    if (retencao == "2") {
                        Campo(tcDe2, "vBCISS", 1, 15, Obrigatorio, item.BaseCalculo);
                        Campo(tcDe2, "pISS", 1, 15, Obrigatorio, item.Aliquota);
                        Campo(tcDe2, "vISS", 1, 15, Obrigatorio, item.ValorIss);
                        escritor.dTotBCISS += item.BaseCalculo.ToDouble();
                        escritor.dTotISS += item.ValorIss.ToDouble();
                    }
                    // The tribute's name builds the three tags, here vBCINSS, pRetINSS and
                    // vRetINSS. The note's amount is the last value and also decides whether the
                    // three are written.
                    RetencaoDoItem("INSS", item.vBCINSS, item.pRetINSS, valores.ValorInss);
                    Campo(tcDe2, "vRed", 1, 15, Obrigatorio, item.vRed);
                    // The base tag is passed in full because it breaks the pattern: built from the
                    // name it would be vBCIR, not vBCRetIR.
                    RetencaoDoItem("IR", item.vBCRetIR, item.pRetIR, valores.ValorIr, "vBCRetIR");
                    RetencaoDoItem("COFINS", item.vBCCOFINS, item.pRetCOFINS, valores.ValorCofins);
                    RetencaoDoItem("CSLL", item.vBCCSLL, item.pRetCSLL, valores.ValorCsll);
                    RetencaoDoItem("PISPASEP", item.vBCPISPASEP, item.pRetPISPASEP, valores.ValorPis);
                });
                if (retencao == "1")
                    xml.Grupo("ISSST", [&] {
                        // The base of this group is the item's full service value, not its
                        // BaseCalculo as in the other branch.
                        Campo(tcDe2, "vBCST", 1, 15, Obrigatorio, item.ValorServicos);
                        Campo(tcDe2, "pISSST", 1, 15, Obrigatorio, item.AlicotaISSST);
                        Campo(tcDe2, "vISSST", 1, 15, Obrigatorio, item.ValorISSST);
                    });
            });
    }

    /// An item's base, rate and value of a federal withholding, when the note withholds it.
    void RetencaoDoItem(const QByteArray& tributo, Currency base, Currency aliquota, Currency valor,
                        const QByteArray& tagDaBase = {}) const
    {
        // The note's amount is the gate. An item's own base and rate are not looked at, so they
        // are written even when zero once the note withholds the tribute.
        if (valor <= Currency(0))
            return;
        Campo(tcDe2, tagDaBase.isEmpty() ? "vBC" + tributo : tagDaBase, 1, 15, Obrigatorio, base);
        Campo(tcDe2, "pRet" + tributo, 1, 15, Obrigatorio, aliquota);
        Campo(tcDe2, "vRet" + tributo, 1, 15, Obrigatorio, valor);
    }

    // Tells both totals methods whether to open the Ret group, which would otherwise appear with
    // nothing withheld. It tests the sum of the five amounts, so with no negative amounts a single
    // positive one is enough.
    static bool TemRetencoes(const TValores& v)
    {
        return v.ValorIr + v.ValorPis + v.ValorCofins + v.ValorCsll + v.ValorInss > Currency(0);
    }

    // Totals of 1.0. The amounts come from the note's values, except the ISS base and value, which
    // are the sums left by GerarDetalhamento_v10.
    void GerarTotal_v10() const
    {
        const TValores& valores = nota.Servico.Valores;
        xml.Grupo("total", [&] {
            Campo(tcDe2, "vServ", 1, 15, Obrigatorio, valores.ValorServicos);
            Campo(tcDe2, "vDesc", 1, 15, Obrigatorio, valores.DescontoIncondicionado);
            Campo(tcDe2, "vOutro", 1, 15, Obrigatorio, Currency(0));
            Campo(tcDe2, "vtNF", 1, 15, Obrigatorio, valores.ValorLiquidoNfse);
            Campo(tcDe2, "vtLiq", 1, 15, Obrigatorio, valores.ValorLiquidoNfse);
            Campo(tcDe2, "totalAproxTrib", 1, 15, Obrigatorio, Currency(0));
            if (TemRetencoes(valores))
                xml.Grupo("Ret", [&] {
                    Retencao("RetIRF", "Retenção IRRF", valores.ValorIr);
                    Retencao("RetLei10833-PIS-PASEP", "Retenção PIS", valores.ValorPis);
                    Retencao("RetLei10833-COFINS", "Retenção COFINS", valores.ValorCofins);
                    Retencao("RetLei10833-CSLL", "Retenção CSLL", valores.ValorCsll);
                    // INSS needs the explicit value tag because in the totals it starts with vt,
                    // while the label keeps the usual x prefix.
                    Retencao("RetINSS", "Retenção INSS", valores.ValorInss, "vtRetINSS");
                });
            xml.Grupo("ISS", [&] {
                Campo(tcDe2, "vBCISS", 1, 15, Obrigatorio, escritor.dTotBCISS);
                Campo(tcDe2, "vISS", 1, 15, Obrigatorio, escritor.dTotISS);
                Campo(tcDe2, "vBCSTISS", 1, 15, Obrigatorio, Currency(0));
                Campo(tcDe2, "vSTISS", 1, 15, Obrigatorio, valores.ValorIssRetido);
            });
        });
    }

    // Totals of 1.1. The ISS group follows the same code as the items: "1" takes the note's own
    // service value and withheld ISS, "2" takes the sums of the items, and any other code writes
    // no group. A change to the codes must be made in both methods.
    void GerarTotal_v11() const
    {
        const TValores& valores = nota.Servico.Valores;
        const QString retencao = ParaCodigo(valores.IssRetido);
        xml.Grupo("total", [&] {
            Campo(tcDe2, "vServ", 1, 15, Obrigatorio, valores.ValorServicos);
            Campo(tcDe2, "vDesc", 1, 15, Obrigatorio, valores.DescontoIncondicionado);
            Campo(tcDe2, "vtNF", 1, 15, Obrigatorio, valores.ValorServicos);
            Campo(tcDe2, "vtLiq", 1, 15, Obrigatorio, valores.ValorLiquidoNfse);
            Campo(tcDe2, "totalAproxTrib", 1, 15, Obrigatorio, Currency(0));
            if (TemRetencoes(valores))
                xml.Grupo("Ret", [&] {
                    Campo(tcDe2, "vRetIR", 1, 15, Opcional, valores.ValorIr);
                    Campo(tcDe2, "vRetPISPASEP", 1, 15, Opcional, valores.ValorPis);
                    Campo(tcDe2, "vRetCOFINS", 1, 15, Opcional, valores.ValorCofins);
                    Campo(tcDe2, "vRetCSLL", 1, 15, Opcional, valores.ValorCsll);
                    Campo(tcDe2, "vRetINSS", 1, 15, Obrigatorio, valores.ValorInss);
                });
            // Uses the same condition as GerarFaturas_v11, so this total and the faturas group
            // appear together.
            if (!nota.CondicaoPagamento.Parcelas.empty())
                Campo(tcDe2, "vtLiqFaturas", 1, 15, Obrigatorio, valores.ValorLiquidoNfse);
            if (retencao == "1")
                xml.Grupo("ISS", [&] {
                    Campo(tcDe2, "vBCSTISS", 1, 15, Obrigatorio, valores.ValorServicos);
                    Campo(tcDe2, "vSTISS", 1, 15, Obrigatorio, valores.ValorIssRetido);
                });
            else if (retencao == "2")
                xml.Grupo("ISS", [&] {
                    Campo(tcDe2, "vBCISS", 1, 15, Obrigatorio, escritor.dTotBCISS);
                    Campo(tcDe2, "vISS", 1, 15, Obrigatorio, escritor.dTotISS);
                });
        });
    }

    void GerarFaturas_v11() const
    {
        const auto& parcelas = nota.CondicaoPagamento.Parcelas;
        // A note without parcels gets no faturas group, rather than an empty one.
        if (parcelas.empty())
            return;
        xml.Grupo("faturas", [&] {
            int n = 0;
            for (const TParcelasCollectionItem& parcela : parcelas)
                xml.Grupo("fat", [&] {
                    // nItem is the position in the list and nFat the parcel's own number, so a
                    // list that starts at parcel 3 writes 1 and 3.
                    Campo(tcStr, "nItem", 1, 15, Obrigatorio, QString::number(++n));
                    Campo(tcStr, "nFat", 1, 15, Obrigatorio, QString::number(parcela.Parcela));
                    Campo(tcDat, "dVenc", 1, 15, Obrigatorio, parcela.DataVencimento.date(), "Data de emissão");
                    Campo(tcDe2, "vFat", 1, 15, Obrigatorio, parcela.Valor);
                });
        });
    }

    const Escrita& xml;
    const TNFSe& nota;
    // Not const, unlike the other two, because the item methods store their sums in it.
    TNFSeW_Infisc& escritor;
};

} // namespace

// Writes the whole note and returns the result of Terminar. The note is changed on the way: its id
// is overwritten with its number.
bool TNFSeW_Infisc::GerarXml()
{
    Comecar();
    TNFSe& nota = Nota();
    nota.InfID.ID = nota.Numero;
    // Emptied before the first element is written, so that a prefix set earlier does not reach the
    // tags of this layout.
    Gerador.Prefixo.clear();
    const Escrita xml(Gerador);
    EscritaInfisc(xml, nota, *this).GerarNFSe(VersaoNFSe == ve100);
    // Comes after the body is written and before Terminar closes the work.
    AnexarAssinatura();
    return Terminar();
}

} // namespace velvora::nfse
