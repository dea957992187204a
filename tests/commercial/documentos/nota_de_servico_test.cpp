/*
 * Checks how a service order, its customer, the company and the settings become the NFS-e model,
 * before any XML is written. The fixture stores one customer and sets the company up; a test then
 * varies an order column, a setting or the issuer's settings and builds the note through Gera,
 * which passes a fixed time. Order and customer reach the generator as rows read back from the
 * database, and the company through ctx.config, so a test must change the data and call Configurar
 * before it generates. Refused input is checked by the exact message.
 */
#include "commercial/servicos/nota_de_servico.h"

#include "base/erro.h"
#include "dfe/nfse/configuracoes.h"
#include "support/database/instalacao_de_teste.h"

namespace velvora::test {
namespace {

using namespace nfse;

class NotaDeServico : public TesteComBanco {
protected:
    NotaDeServico()
    {
        // The registration goes into the company row before Configurar runs, since the generator
        // is handed ctx.config and no database. 98765 is what the notes show while the issuer's
        // settings have no registration.
        db.Update("empresa", {{"ID", ctx.IdEmpresaAtual}}, {{"INSC_MUNIC", "98765"}});
        Configurar({{"ALIQ_ISS", 2.5}, {"NFSE_SENHA", "s3nh@"}, {"NFSE_FRASE", "frase"}});
        cliente = db.Insert("contato", {{"NOME", "A & B Ltda"},
                                        {"CNPJ_CPF", "12.345.678/0001-95"},
                                        {"INSC_RG", "123456789"},
                                        {"ENDERECO", "Rua <Um>"},
                                        {"NUM_END", "10"},
                                        {"COMPLEMENTO", "Sala 2"},
                                        {"BAIRRO_END", "Centro"},
                                        {"CODCIDADE", "3503208"},
                                        {"UF_END", "SP"},
                                        {"CEP_END", "14800000"},
                                        {"TELEFONE", "1633334444"},
                                        {"EMAIL", "ab@example.invalid"}});
    }

    // Inserts a complete order and then overwrites the given columns, so a test names just what it
    // changes. The row is read back so that the generator gets the values as the database holds
    // them, not as they were written here.
    Row Ordem(const Params& colunas)
    {
        const int id = db.Insert("ord_servico", {{"ID_CONTATO", cliente},
                                                 {"N_CONTROLE", "0501"},
                                                 {"VALOR_COBRADO", 100},
                                                 {"VALOR_PAGO", 0},
                                                 {"CONSTATADO", "Placa: ABC R$ 10"},
                                                 {"REALIZADO", "Troca da placa"},
                                                 {"IDEMPRESA", ctx.IdEmpresaAtual}});
        // With no columns there is nothing to set, so the update is skipped.
        if (!colunas.empty())
            db.Update("ord_servico", {{"ID", id}}, colunas);
        return db.SelectRow("select * from ord_servico where id = :id", {{"id", id}});
    }
    Row Cliente() { return db.SelectRow("select * from contato where id = :id", {{"id", cliente}}); }
    // The default service already has a tax code because a blank one is refused. Emitente is read
    // at the time of the call, so a test sets its fields first.
    TNFSe Gera(const Row& ordem, const ServicoDaNota& servico = {.CodigoTributacaoMunicipio = "0107"})
    {
        return GeraNFSe(ordem, Cliente(), ctx.config, emitente, servico, agora);
    }

    TEmitenteConfNFSe emitente; ///< of the NFS-e settings, which hold no municipal registration

    int cliente = 0;
    // Day, month, hour, minute and second all differ, so a batch number built from the wrong part
    // shows up.
    const QDateTime agora{QDate(2024, 3, 15), QTime(14, 37, 9)};
};

TEST_F(NotaDeServico, TheRpsTakesTheOrderItsCustomerAndTheCompany)
{
    const TNFSe nota = Gera(Ordem({}));

    // The control number 0501 loses its leading zero and becomes RPS 501.
    EXPECT_EQ(std::tuple(nota.IdentificacaoRps.Numero, nota.IdentificacaoRps.Serie, nota.IdentificacaoRps.Tipo),
              std::tuple(QString("501"), QString("UNICA"), trRPS));
    EXPECT_EQ(nota.DataEmissao, agora);
    EXPECT_EQ(nota.DataEmissaoRps, agora);
    EXPECT_EQ(std::tuple(nota.NaturezaOperacao, nota.RegimeEspecialTributacao, nota.Status),
              std::tuple(no1, retNenhum, srNormal));
    EXPECT_EQ(std::tuple(nota.OptanteSimplesNacional, nota.IncentivadorCultural, nota.Producao),
              std::tuple(snNao, snNao, snNao));
    EXPECT_EQ(nota.OutrasInformacoes, "Pagamento a Vista");

    // The service is described by the order's CONSTATADO, while REALIZADO appears further down as
    // the description of the single item.
    const TDadosServico& servico = nota.Servico;
    EXPECT_EQ(std::tuple(servico.ItemListaServico, servico.CodigoTributacaoMunicipio, servico.Discriminacao),
              std::tuple(QString("14.01"), QString("0107"), QString("Placa: ABC R$ 10")));
    EXPECT_EQ(std::tuple(servico.CodigoMunicipio, servico.MunicipioIncidencia, servico.CodigoPais),
              std::tuple(QString("3550308"), 3550308, 1058));
    EXPECT_EQ(std::tuple(servico.ExigibilidadeISS, servico.ResponsavelRetencao, servico.Valores.IssRetido),
              std::tuple(exiExigivel, ptTomador, stNormal));
    // ALIQ_ISS is a percentage: 2.5 on 100 gives an ISS of 2.50. The net value stays at 100, as
    // the tax is not deducted from it here.
    EXPECT_EQ(std::tuple(servico.Valores.ValorServicos, servico.Valores.BaseCalculo, servico.Valores.Aliquota,
                         servico.Valores.ValorIss, servico.Valores.ValorLiquidoNfse),
              std::tuple(Currency(100), Currency(100), Currency(2.5), Currency(2.5), Currency(100)));
    ASSERT_EQ(servico.ItemServico.size(), 1u);
    const TItemServicoCollectionItem& item = servico.ItemServico[0];
    EXPECT_EQ(std::tuple(item.Descricao, item.Discriminacao),
              std::tuple(QString("Troca da placa"), QString("Placa: ABC R$ 10")));
    EXPECT_EQ(std::tuple(item.Quantidade, item.ValorUnitario, item.ValorServicos, item.ValorTotal),
              std::tuple(Currency(1), Currency(100), Currency(100), Currency(100)));

    // The issuer's CNPJ is expected as bare digits, whereas the customer's document further down
    // keeps the mask it was stored with.
    EXPECT_EQ(std::tuple(nota.Prestador.Cnpj, nota.Prestador.InscricaoMunicipal, nota.Prestador.cUF),
              std::tuple(QString("11222333000181"), QString("98765"), 35));
    EXPECT_EQ(std::tuple(nota.Prestador.Senha, nota.Prestador.FraseSecreta),
              std::tuple(QString("s3nh@"), QString("frase")));
    EXPECT_EQ(std::tuple(nota.PrestadorServico.RazaoSocial, nota.PrestadorServico.Endereco.CodigoMunicipio),
              std::tuple(QString("COMÉRCIO MODELO LTDA"), QString("3550308")));

    const TDadosTomador& tomador = nota.Tomador;
    // INSC_RG fills the state registration, and the municipal one stays empty. The ampersand here
    // and the angle brackets in the street must arrive as typed: the model holds plain text, so
    // escaping at this stage would fail these checks.
    EXPECT_EQ(std::tuple(tomador.RazaoSocial, tomador.IdentificacaoTomador.CpfCnpj,
                         tomador.IdentificacaoTomador.InscricaoEstadual,
                         tomador.IdentificacaoTomador.InscricaoMunicipal),
              std::tuple(QString("A & B Ltda"), QString("12.345.678/0001-95"), QString("123456789"), QString()));
    const TEndereco& endereco = tomador.Endereco;
    EXPECT_EQ(QStringList({endereco.Endereco, endereco.Numero, endereco.Complemento, endereco.Bairro,
                           endereco.CodigoMunicipio, endereco.UF, endereco.CEP, endereco.xPais}),
              QStringList({"Rua <Um>", "10", "Sala 2", "Centro", "3503208", "SP", "14800000", "BRASIL"}));
    EXPECT_EQ(endereco.CodigoPais, 1058);
    EXPECT_EQ(std::tuple(tomador.Contato.Telefone, tomador.Contato.Email),
              std::tuple(QString("1633334444"), QString("ab@example.invalid")));
}

// The special regime is the one that the shop chose in the settings: none until it chooses.
TEST_F(NotaDeServico, TheRpsDeclaresTheSpecialRegimeOfTheSettings)
{
    emitente.RegimeEspecialTributacao = retMicroempresarioEmpresaPP;
    EXPECT_EQ(Gera(Ordem({})).RegimeEspecialTributacao, retMicroempresarioEmpresaPP);
}

TEST_F(NotaDeServico, TheIssIsRoundedHalfUpToCents)
{
    // 5% of 33.33 is 1.6665 and gives 1.67; 2% of 10.01 is 0.2002 and gives 0.20. Only the last
    // case is an exact tie: 5% of 0.10 is 0.005, which must go up to 0.01.
    const struct {
        double valor, aliquota;
        Currency iss;
    } casos[] = {{100, 2.5, Currency::DeCentavos(250)},
                 {33.33, 5, Currency::DeCentavos(167)},
                 {10.01, 2, Currency::DeCentavos(20)},
                 {0.10, 5, Currency::DeCentavos(1)}};
    for (const auto& [valor, aliquota, iss] : casos) {
        // The rate comes from the settings and the value from the order, so both are renewed for
        // each case before the note is built.
        Configurar({{"ALIQ_ISS", aliquota}});
        const TValores valores = Gera(Ordem({{"VALOR_COBRADO", valor}})).Servico.Valores;
        EXPECT_EQ(valores.ValorIss, iss) << valor << " a " << aliquota;
        EXPECT_EQ(valores.BaseCalculo, Currency(valor));
    }
}

TEST_F(NotaDeServico, TheTaxCodeIsRequiredAndTheControlNumberMustBeANumber)
{
    const Row ordem = Ordem({});
    // A code of spaces alone is refused just like an empty one.
    for (const char* codigo : {"", "  "})
        EXPECT_EQ(MensagemLancada<Recusa>([&] { Gera(ordem, {.CodigoTributacaoMunicipio = codigo}); }),
                  "É necessário informar o código da tributação no município.");
    // One case for each way to fail: letters, a sign, and 16 digits, one more than the limit.
    for (const char* controle : {"OS-12", "-12", "1234567890123456"})
        EXPECT_EQ(MensagemLancada<Recusa>([&] {
                      Gera(Ordem({{"N_CONTROLE", controle}}));
                  }),
                  QString("O Numero de Controle é o número do RPS da NFS-e da OS e leva só algarismos, até 15: \"%1\" "
                          "não serve.")
                      .arg(controle));
    // A blank number has its own message, which asks for the number instead of quoting a bad one.
    EXPECT_EQ(MensagemLancada<Recusa>([&] {
                  Gera(Ordem({{"N_CONTROLE", " "}}));
              }),
              "Informe o Numero de Controle da OS, que é o número do RPS da NFS-e dela, e confirme a OS.");
    // Exactly 15 digits still pass.
    EXPECT_EQ(Gera(Ordem({{"N_CONTROLE", "123456789012345"}})).IdentificacaoRps.Numero, "123456789012345");

    // A city code that is no number leaves the city of incidence unset.
    db.Update("empresa", {{"ID", ctx.IdEmpresaAtual}}, {{"COD_MUNICIPIO", "SP"}});
    // Called with no settings, after the company row changed and before the next note, the same
    // order as in the fixture's constructor.
    Configurar({});
    EXPECT_EQ(Gera(ordem).Servico.MunicipioIncidencia, 0);
}

TEST_F(NotaDeServico, TheIssuerIsKnownByTheRegistrationOfTheSettingsOrElseTheCompanys)
{
    const Row ordem = Ordem({});
    // Spaces around the registration are trimmed, so 4321 is what both the full note and RpsDaOS
    // must carry; the two have to name the same issuer for the same order.
    emitente.InscMun = " 4321 ";
    EXPECT_EQ(Gera(ordem).Prestador.InscricaoMunicipal, "4321");
    EXPECT_EQ(RpsDaOS("501", ctx.config, emitente).Prestador.InscricaoMunicipal, "4321");
    // A registration of spaces counts as none, so the company's 98765 takes its place.
    emitente.InscMun = "  ";
    EXPECT_EQ(Gera(ordem).Prestador.InscricaoMunicipal, "98765");
}

TEST_F(NotaDeServico, TheBatchIsNamedByDayMonthHourAndSecond)
{
    // From 15 March, 14:37:09, the parts are 15, 03, 14 and 09, each padded to two digits; the
    // minute, 37, is not in the number.
    EXPECT_EQ(NumeroDoLoteDaOS(agora), "15031409");
}

} // namespace
} // namespace velvora::test
