/*
 * Photographs the financial windows: accounts, cash, cheques, banks and the whole round of bank
 * collection. InsereBancoECheque supplies the bank and the cheque, and the scenes count on its
 * values. Cobrancas is the longest path: it creates the instalments, settles and prints some,
 * generates the remittance, and then processes a return file built here to answer for them. The
 * numbers in that file have to agree with the bank row and with the amounts typed earlier in the
 * scene.
 */
#include "commercial/cadastros/empresas.h"
#include "commercial/dm_vidu_dad.h"
#include "gallery/cenas/logo_de_exemplo.h"
#include "gallery/galeria.h"
#include "sample_db/mes_de_negocios.h"
#include "support/boleto/retornos.h"

namespace velvora::galeria {
namespace {

// Cobrancas repeats several of these values: it picks the bank by NOME_BANCO, and its return file
// carries the agency, account and COD_CEDENTE written here. Change them in both places. The update
// has no "where", so it reaches all rows of config.
void InsereBancoECheque(Connection& db)
{
    db.Execute("update config set carteira = '17', especie = 'DM', dias_protesto = 10, "
               "mensagem = 'Após o vencimento, multa de 2% e juros de 1% ao mês.'");
    db.Insert("bancos", {{"NUMERO_BANCO", "001"},
                         {"NOME_BANCO", "BANCO DO BRASIL"},
                         {"NOME_AGENCIA", "CENTRO"},
                         {"NUMERO_AGENCIA", "1234"},
                         {"DIGITO_AGENCIA", "5"},
                         {"CIADE_AGENCIA", "SÃO PAULO"},
                         {"UF_AGENCIA", "SP"},
                         {"NUMERO_CONTA", "67890"},
                         {"DIGITO_CONTA", "1"},
                         {"CEDENTE", "COMÉRCIO MODELO LTDA"},
                         {"COD_CEDENTE", "1234567"},
                         {"NOSSO_NUMERO", 41},
                         {"TIPO_COBRANCA", 1},
                         {"LAYOUT_REMESSA", "c240"}});
    db.Insert("cheques", {{"COD_BANCO", "237"},
                          {"AGENCIA", "0456"},
                          {"NUM_CONTA", "11223-4"},
                          {"NUM_CHEQUE", "000981"},
                          {"EMITENTE", "JOSÉ ANTÔNIO PEREIRA"},
                          {"VALOR", 1250.5},
                          {"DATA_EMISSAO", QDate(2024, 3, 12)},
                          {"DATA_CAD", QDate(2024, 3, 12)},
                          {"BOM_PARA", QDate(2024, 4, 12)}});
}

// The month of business is created before any window opens, so that the lists have rows. The
// accounts window is closed with "Fechar" before the cash movement is opened from the menu.
void ContasECaixa(Estudio& estudio)
{
    test::Operador& operador = estudio.operador;
    amostra::CriaMesDeNegocios(estudio.Ctx());
    operador.Menu("ContasaReceber1");
    estudio.Foto("contas");
    operador.Clica("Imprimir");
    operador.Clica("Quitar conta");
    operador.Preenche("Valor Pago (=)", "10");
    estudio.Foto("quitacao");
    operador.Tecla(Qt::Key_F4);
    operador.Clica("Fechar");

    operador.Menu("MovimentodeCaixa1");
    estudio.Foto("caixa");
    operador.Tecla(Qt::Key_F5);
    estudio.Foto("lancamento");
}

// Unlike ContasECaixa, this scene creates no month of business before it opens the cash movement.
void AberturaDoCaixa(Estudio& estudio)
{
    estudio.operador.Menu("MovimentodeCaixa1");
    estudio.operador.Tecla(Qt::Key_F2);
    estudio.Foto();
}

void PesquisaDeCheques(Estudio& estudio)
{
    estudio.operador.Menu("Controle de Cheques");
    estudio.operador.Tecla(Qt::Key_F6);
    estudio.Foto();
}

// The logo folder of the configuration, holding an invented logo of the bank.
void ConfiguraLogos(Estudio& estudio)
{
    const QString logos = estudio.pasta.Caminho("Logos");
    SalvaLogoDeExemplo(logos, "001.bmp", {300, 60}, "Banco 001");
    // The path goes into the database before the company data is loaded again below, so that the
    // load can find the new folder. In the other order it would read the row as it was before.
    estudio.Db().Execute("update config set path_logotipo = :pasta", {{"pasta", logos}});
    Empresas& empresas = *estudio.Servicos().dados->empresas;
    empresas.Dados_Empresa(estudio.Ctx().IdEmpresaAtual);
    empresas.CarregaDadosEmpresa();
}

void Cobrancas(Estudio& estudio)
{
    test::Operador& operador = estudio.operador;
    ConfiguraLogos(estudio);
    operador.Menu("Emissão de boletos");
    operador.Escolhe("Selecione o Banco", "BANCO DO BRASIL");
    operador.Clica("Adicionar Cobrança");
    operador.Clica("Selecionar o cliente");
    operador.Preenche("Localizar", "PADARIA");
    operador.Tecla(Qt::Key_Return);
    operador.DuploClique("PADARIA PÃO DE OURO LTDA");
    operador.Preenche("Valor Contrato", "1234,56");
    // Six instalments of 1234,56 come to 205,76 each, with no cents left over. The return file
    // below pays that same amount.
    operador.Preenche("Parcelas", "6");
    estudio.Foto("dados");
    operador.Clica("Confirmar");
    operador.Clica("Localizar");

    operador.Clica("Quitar Manual");
    operador.Informa("1234,56");
    operador.Sim();
    // Row 44 is picked for the print, while the return file built below deals with 43 and 45.
    operador.ClicaLinha("44");
    operador.Clica("Imprimir Cobrança");
    operador.Sim();
    operador.Clica("Imprimir Relatório");
    estudio.Foto("lista");
    operador.Clica("Quitar c/ Leitor");
    estudio.Foto("leitor");
    operador.Tecla(Qt::Key_Escape);

    operador.Clica("Gerar Remessa");
    estudio.Foto("remessa");
    operador.Sim();
    operador.Ok();

    // The bank pays 43 and refuses 45; 99 is of nobody's.
    const auto titulo = [](const QByteArray& numero, const QByteArray& ocorrencia, const QByteArray& pago) {
        return std::vector<test::Posicoes>{
            {{14, "T " + ocorrencia}, {38, "12345670000000" + numero}, {58, "7"}, {82, "000000000123456"}},
            {{14, "U"}, {78, pago}, {138, "1104202412042024"}}};
    };
    // The text at 53 joins the agency and the account of the sample bank: 01234 and digit 5, then
    // 000000067890 and digit 1.
    const QByteArray retorno = test::Retorno240(
        test::Segmentos({}, {titulo("043", "06", "000000000020576"), titulo("045", "03", "000000000000000"),
                             titulo("099", "06", "000000000005000")}),
        {{53, "0123450000000678901"}});
    operador.Clica("Processar Retorno");
    // Gravar writes the bytes and its result goes straight to the file dialog, so the file exists
    // before it is chosen.
    operador.EscolheArquivo(estudio.pasta.Gravar("retorno.ret", retorno));
    estudio.Foto("retorno");
    operador.Ok();
}

void CadastroDeBancos(Estudio& estudio)
{
    estudio.operador.Menu("Cadastro de bancos");
    estudio.operador.Tecla(Qt::Key_F6);
    estudio.operador.Aba("Dados Principais");
    estudio.Foto();
}

const Amostra bancoECheque{InsereBancoECheque};
const Cena contas{"financeiro", ContasECaixa};
const Cena abertura{"financeiro-abertura", AberturaDoCaixa};
const Cena cheques{"financeiro-cheques", PesquisaDeCheques};
const Cena cobrancas{"financeiro-cobrancas", Cobrancas};
const Cena bancos{"financeiro-bancos", CadastroDeBancos};

} // namespace
} // namespace velvora::galeria
