// The engine that every bank stands on: a bank made of a profile alone, and the return tables.
#include "boleto/bancos/brasil.h"
#include "boleto/bancos/motivos_bradesco.h"
#include "support/boleto/retornos.h"

namespace velvora::boleto {
namespace {

using namespace test;

// Prints its slips under 237 and writes its files under 320, as a bank that collects for another.
class BancoDeTeste final : public TVEVaBancoBrasil {
public:
    explicit BancoDeTeste(const TVEVaBoleto& boleto)
        : TVEVaBancoBrasil(boleto, {.Numero = 237,
                                    .Digito = 2,
                                    .Nome = "Banco de Teste",
                                    .TamanhoMaximoNossoNum = 0,
                                    .TamanhoConta = 12,
                                    .TamanhoCarteira = 2,
                                    .RequerConvenio = true,
                                    .NumeroNosArquivos = 320,
                                    .NomeNosArquivos = "Teste Cobranca SA"})
    {
    }
};

class BancoDeUmPerfil : public TesteDeCobranca {
protected:
    BancoDeUmPerfil() : TesteDeCobranca([](TVEVaBanco& banco) { banco.SetClasse<BancoDeTeste>(); }) {}

    QByteArrayList Gerar(TVEVaLayoutRemessa layout)
    {
        cobranca.LayoutRemessa = layout;
        return LerCnab(cobranca.GerarRemessa(8), layout == c240 ? 240 : 400);
    }
};

TEST_F(BancoDeUmPerfil, WritesItsFilesUnderTheirOwnNumberAndName)
{
    const TVEVaTitulo& titulo = NovoTitulo("42");
    EXPECT_EQ(cobranca.Banco->MontarCodigoBarras(titulo).left(3), "237");

    const QByteArrayList cnab240 = Gerar(c240);
    ASSERT_EQ(cnab240.size(), 7);
    for (const QByteArray& registro : cnab240)
        EXPECT_EQ(registro.left(3), "320");
    ConferirPosicoes(cnab240[0], {{4, "00000"}, {73, "POSTO SAO JOAO LTDA"}, {103, "Teste Cobranca SA "}});
    ConferirPosicoes(cnab240[1], {{4, "00011R0100020"}});
    ConferirPosicoes(cnab240[2], {{4, "00013"}, {14, "P 01"}, {38, "12345670000000042"}});
    ConferirPosicoes(cnab240[5], {{4, "00015"}, {18, "000005"}});
    ConferirPosicoes(cnab240[6], {{4, "99999"}, {18, "000001000007"}});

    const QByteArrayList cnab400 = Gerar(c400);
    ASSERT_EQ(cnab400.size(), 4);
    ConferirPosicoes(cnab400[0], {{77, "320TESTE COBRANCA "}});
    ConferirPosicoes(cnab400[1], {{1, "7"}, {64, "12345670000000042"}, {140, "001"}});
}

TEST_F(BancoDeUmPerfil, ReadsTheFilesOfItsNumberAndRefusesTheSlipsNumber)
{
    const Posicoes conta240{{33, "001234567"}, {53, "00345X0000000678901"}};
    cobranca.LerRetorno(RetornoCnab240(
        "320", {{{14, "T 06"}, {38, "12345670000000042"}, {58, "7"}}, {{14, "U"}, {78, "000000000123456"}}}, conta240));
    ASSERT_EQ(cobranca.ListadeBoletos.size(), 1);
    EXPECT_EQ(cobranca.ListadeBoletos[0].Sequencia(), 42);
    EXPECT_EQ(cobranca.ListadeBoletos[0].ValorRecebido, Currency(1234.56));
    EXPECT_EQ(cobranca.NumeroArquivo, 31);

    const Posicoes conta400{{27, "0345X000678901"}, {101, "0000031"}, {150, "1234567"}};
    cobranca.LerRetorno(RetornoCnab400("320", {{{1, "7"}, {64, "12345670000000043"}, {107, "1706"}}}, conta400));
    ASSERT_EQ(cobranca.ListadeBoletos.size(), 1);
    EXPECT_EQ(cobranca.ListadeBoletos[0].Sequencia(), 43);
    EXPECT_EQ(cobranca.DataArquivo, QDate(2024, 4, 12));

    for (const QByteArray& arquivo : {RetornoCnab240("237", {}, conta240), RetornoCnab400("237", {}, conta400)})
        EXPECT_THAT(MensagemLancada([&] { cobranca.LerRetorno(arquivo); }),
                    Contem("não é um arquivo de retorno do Banco de Teste"));
}

// Codes 3 and 9 in both layouts; 15 and the kind of 25 differ between them.
constexpr Ocorrencia proprias240[] = {
    {15, toRetornoBaixadoFrancoPagamento, "15-Franco de Pagamento"},
    {25, toRetornoProtestado, "25-Protestado e Baixado"},
};
constexpr Ocorrencia proprias400[] = {{15, toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"}};
constexpr Ocorrencia comuns[] = {
    {2, toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {9, toRetornoBaixado, "09-Baixado"},
    {15, toRetornoProtestado, "15-Protestado"},
};
constexpr Motivo recusas[] = {{7, "07-Agência inválida"}, {116, "116-Sacado aceita"}};
constexpr Motivo quaisquer[] = {{1, "001-Qualquer ocorrência"}};

// What the tables of BancoDeTabelas hold besides the occurrences above.
struct {
    std::vector<GrupoDeMotivos> motivos;
    MotivoNaoListado naoListado;
    TVEVaTipoOcorrencia tipoPadrao = toRetornoOutrasOcorrencias;
    std::vector<int> semOsComuns;
} motivosDoTeste;

class BancoDeTabelas final : public TVEVaBancoClass {
public:
    using TVEVaBancoClass::TVEVaBancoClass;

private:
    const TabelasDeRetorno* Tabelas(TVEVaLayoutRemessa layout) const override
    {
        tabelas_ = {.ocorrencias = layout == c240 ? std::span<const Ocorrencia>(proprias240) : proprias400,
                    .motivos = motivosDoTeste.motivos,
                    .comuns = comuns,
                    .semOsComuns = motivosDoTeste.semOsComuns,
                    .naoListado = motivosDoTeste.naoListado,
                    .tipoPadrao = motivosDoTeste.tipoPadrao};
        return &tabelas_;
    }

    mutable TabelasDeRetorno tabelas_;
};

class Tabelas : public testing::Test {
protected:
    Tabelas()
    {
        motivosDoTeste = {{{{toRetornoRegistroRecusado}, recusas}}, {}};
        cobranca.Banco.SetClasse<BancoDeTabelas>();
    }

    TVEVaBoleto cobranca;
};

TEST_F(Tabelas, TheLayoutsTableComesBeforeTheCommonOne)
{
    const struct {
        TVEVaLayoutRemessa layout;
        int codigo;
        TVEVaTipoOcorrencia tipo;
    } casos[] = {
        {c240, 15, toRetornoBaixadoFrancoPagamento}, {c400, 15, toRetornoLiquidadoEmCartorio},
        {c240, 3, toRetornoRegistroRecusado},        {c400, 9, toRetornoBaixado},
        {c400, 25, toRetornoOutrasOcorrencias},
    };
    for (const auto& caso : casos) {
        cobranca.LayoutRemessa = caso.layout;
        EXPECT_EQ(cobranca.Banco->CodOcorrenciaToTipo(caso.codigo), caso.tipo) << caso.codigo;
    }
    motivosDoTeste.tipoPadrao = toTipoOcorrenciaNenhum;
    EXPECT_EQ(cobranca.Banco->CodOcorrenciaToTipo(25), toTipoOcorrenciaNenhum);

    const struct {
        TVEVaLayoutRemessa layout;
        TVEVaTipoOcorrencia tipo;
        const char *codigo, *descricao;
    } inversos[] = {
        {c240, toRetornoProtestado, "25", "25-Protestado e Baixado"},
        {c400, toRetornoProtestado, "15", "15-Liquidação em Cartório"},
        {c240, toRetornoBaixado, "09", "09-Baixado"},
        {c240, toRetornoLiquidadoParcialmente, "02", "02-Entrada Confirmada"},
    };
    for (const auto& caso : inversos) {
        cobranca.LayoutRemessa = caso.layout;
        EXPECT_EQ(cobranca.Banco->TipoOCorrenciaToCod(caso.tipo), caso.codigo);
        EXPECT_EQ(cobranca.Banco->TipoOcorrenciaToDescricao(caso.tipo), caso.descricao);
    }
}

TEST_F(Tabelas, ACommonCodeThatTheBankLacksIsFoundNeitherWay)
{
    motivosDoTeste.semOsComuns = {9};
    EXPECT_EQ(cobranca.Banco->CodOcorrenciaToTipo(9), toRetornoOutrasOcorrencias);
    EXPECT_EQ(cobranca.Banco->TipoOCorrenciaToCod(toRetornoBaixado), "02");
    EXPECT_EQ(cobranca.Banco->TipoOcorrenciaToDescricao(toRetornoBaixado), "02-Entrada Confirmada");
    EXPECT_EQ(cobranca.Banco->CodOcorrenciaToTipo(3), toRetornoRegistroRecusado);
}

// A bank takes a shared group but for a reason it lacks, or leaves a shared group out.
TEST_F(Tabelas, ABanksOwnGroupComesBeforeASharedOne)
{
    constexpr Motivo semOSete[] = {{7}};
    motivosDoTeste = {{{{toRetornoRegistroRecusado}, semOSete}, {{toRetornoRegistroRecusado}, recusas}},
                      {.largura = 2}};
    EXPECT_EQ(cobranca.Banco->CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 7), "07 - Outros Motivos");
    EXPECT_EQ(cobranca.Banco->CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 116), "116-Sacado aceita");

    motivosDoTeste.motivos.insert(motivosDoTeste.motivos.begin(), {{toRetornoRegistroRecusado}, {}, true, true});
    EXPECT_EQ(cobranca.Banco->CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 116), "11 - Outros Motivos");
}

TEST_F(Tabelas, AnUnlistedReasonIsOtherReasonsInTheBanksWidth)
{
    const struct {
        int largura;
        bool soDosTiposListados;
        TVEVaTipoOcorrencia tipo;
        int motivo;
        const char* descricao;
    } casos[] = {
        {2, false, toRetornoRegistroRecusado, 7, "07-Agência inválida"},
        {2, false, toRetornoRegistroRecusado, 116, "116-Sacado aceita"},
        {2, false, toRetornoRegistroRecusado, 5, "05 - Outros Motivos"},
        {2, false, toRetornoRegistroRecusado, 123, "12 - Outros Motivos"},
        {2, false, toRetornoBaixado, 0, "00 - Outros Motivos"},
        {3, false, toRetornoBaixado, 23, "023 - Outros Motivos"},
        {3, true, toRetornoRegistroRecusado, 23, "023 - Outros Motivos"},
        {3, true, toRetornoBaixado, 23, ""},
        {0, false, toRetornoRegistroRecusado, 5, ""},
    };
    for (const auto& caso : casos) {
        motivosDoTeste.naoListado = {caso.largura, caso.soDosTiposListados};
        EXPECT_EQ(cobranca.Banco->CodMotivoRejeicaoToDescricao(caso.tipo, caso.motivo), caso.descricao)
            << caso.largura << " " << caso.motivo;
    }

    motivosDoTeste.motivos.push_back({{}, quaisquer});
    motivosDoTeste.naoListado = {3, true};
    EXPECT_EQ(cobranca.Banco->CodMotivoRejeicaoToDescricao(toRetornoBaixado, 1), "001-Qualquer ocorrência");
    EXPECT_EQ(cobranca.Banco->CodMotivoRejeicaoToDescricao(toRetornoBaixado, 2), "002 - Outros Motivos");

    // A group that names no other reasons silences them for its kinds alone.
    motivosDoTeste.motivos.insert(motivosDoTeste.motivos.begin(), {{toRetornoRegistroRecusado}, recusas, false});
    EXPECT_EQ(cobranca.Banco->CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 7), "07-Agência inválida");
    EXPECT_EQ(cobranca.Banco->CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 2), "");
    EXPECT_EQ(cobranca.Banco->CodMotivoRejeicaoToDescricao(toRetornoBaixado, 2), "002 - Outros Motivos");
}

TEST_F(Tabelas, ACodeListedWithoutItsTextIsNamedByItsSubject)
{
    const std::span<const Motivo> motivos = MotivosComAssunto(recusas, {{6, 8}, {116, 116}}, "Motivo de rejeição");
    ASSERT_EQ(motivos.size(), 4);
    EXPECT_STREQ(motivos[0].descricao, "06-Motivo de rejeição");
    EXPECT_STREQ(motivos[1].descricao, "07-Agência inválida");
    EXPECT_EQ(motivos[2].codigo, 8);
    EXPECT_STREQ(motivos[3].descricao, "116-Sacado aceita");
}

TEST_F(Tabelas, TheBradescoStyleReasonsReadAsTheBankWritesThem)
{
    motivosDoTeste.motivos.assign(MotivosDoEstiloBradesco().begin(), MotivosDoEstiloBradesco().end());
    motivosDoTeste.naoListado = motivoNaoListadoDoEstiloBradesco;
    const MotivoEsperado motivos[] = {
        {toRetornoBaixaRejeitada, 77, "70-Transferencia para desconto nao permitido para a carteira"},
        {toRetornoBaixaRejeitada, 70, "70 - Outros Motivos"},
        {toRetornoBaixaRejeitada, 7, "07-Agencia\\Conta\\Digito invalidos"},
        {toRetornoRegistroRecusado, 7, "Agencia\\Conta\\Digito invalido"},
        {toRetornoRegistroRecusado, 3, "03-Codigo da Ocorrencia Invalida"},
        {toRetornoBaixadoViaArquivo, 0, "00-Ocorrencia aceita"},
        {toRetornoBaixadoViaArquivo, 10, "10=Baixa comandada pelo cliente"},
        {toRetornoLiquidado, 0, "00-Titulo pago com dinheiro"},
        {toRetornoLiquidadoAposBaixaOuNaoRegistro, 0, "00-Pago com dinheiro"},
        {toRetornoLiquidadoEmCartorio, 0, "00-Pago com dinheiro"},
        {toRetornoOcorrenciasDoSacado, 116, "116-Sacado aceita/reconhece o faturamento"},
        {toRetornoDebitoTarifas, 110, "110-Tarifa reg/pagto Bradesco Expresso"},
        {toRetornoDebitoTarifas, 85, "85-Sem uso"},
        {toRetornoAlteracaoOutrosDadosRejeitada, 91, "91-E-mail sacado não recebido"},
        {toRetornoComandoRecusado, 0, "00 - Outros Motivos"},
        {toRetornoBaixado, 5, "05 - Outros Motivos"},
    };
    ConferirMotivos(cobranca.Banco, motivos);

    int contagem = 0;
    for (const GrupoDeMotivos& grupo : MotivosDoEstiloBradesco())
        contagem += int(grupo.motivos.size());
    EXPECT_EQ(contagem, 267);
}

} // namespace
} // namespace velvora::boleto
