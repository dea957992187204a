/*
 * Supplies sample rows for the company's registries and photographs two windows, the employees and
 * the municipality fields of the configuration. InsereCadastros is handed to an Amostra and the
 * two window functions to Cena objects; nothing here calls them directly. The scenes themselves
 * insert no rows.
 */
#include "gallery/galeria.h"

namespace velvora::galeria {
namespace {

// Some keys are literals, such as IDFUNC 3, IDGRUPO 2 and ID_CONTATO 4, so they have to agree with
// the ids of rows inserted elsewhere. The update at the end leaves natop null where a
// classification's cfop matches no row, and fails if it matches more than one.
void InsereCadastros(Connection& db)
{
    db.Insert("agenda", {{"DATA", QDate(2024, 3, 20)},
                         {"HORA", QTime(14, 30)},
                         {"COMPROMISSO", "Reunião com o contador"},
                         {"IDFUNC", 3},
                         {"CONCLUIDO", "N"}});
    db.Insert("contador", {{"CONTABILIDADE", "ESCRITÓRIO EXATO"},
                           {"CNPJ", "11222333000181"},
                           {"ENDERECO", "RUA DA CONSOLAÇÃO"},
                           {"END_NUM", "1200"},
                           {"BAIRRO", "CONSOLAÇÃO"},
                           {"CIDADE", "SÃO PAULO"},
                           {"UF", "SP"},
                           {"CEP", "01302-001"},
                           {"COD_MUNICIPIO", "3550308"},
                           {"CONTADOR", "PAULO TAVARES"},
                           {"CPF_CONTADOR", "11144477735"},
                           {"CRC_CONTADOR", "1SP123456"},
                           {"FONE", "1132145000"},
                           {"EMAIL", "contato@exato.com.br"}});
    db.Insert("centrocusto", {{"DESCRICAO", "ADMINISTRAÇÃO"}, {"RESPONSAVEL", "MÁRCIA DE ASSUNÇÃO"}});
    // Insert's return value becomes the IDCONTAMASTER of the next row, so RECEITAS has to go in
    // first. The codes "1" and "1.1" show the same nesting as text.
    const int receitas = db.Insert("planoconta", {{"CODIGO", "1"}, {"DESCRICAO", "RECEITAS"}, {"TIPO_CONTA", "M"}});
    db.Insert("planoconta",
              {{"CODIGO", "1.1"}, {"DESCRICAO", "VENDAS"}, {"TIPO_CONTA", "C"}, {"IDCONTAMASTER", receitas}});
    db.Insert("subgrupo", {{"IDGRUPO", 2}, {"DESCRICAO", "DETERGENTES"}, {"TIPO", 4}});
    db.Insert("contato_adc", {{"ID_CONTATO", 4},
                              {"NOME", "ROBERTO LIMA (COMPRAS)"},
                              {"TELEFONE", "1130304041"},
                              {"RAMAL", "21"},
                              {"EMAIL1", "compras@boasafra.com.br"}});
    // VendasDeHoje in produtos.cpp inserts its sale for this same register, 009 of company 1.
    db.Insert("dados_pdv", {{"CAIXA", "009"},
                            {"DESCRICAO", "CAIXA DO ESCRITÓRIO"},
                            {"IDEMPRESA", 1},
                            {"SERIAL_ECF", "EC010000000000000009"},
                            {"MODELO_ECF", "EC-100"},
                            {"TIPO_ECF", "ECF-IF"},
                            {"MARCA_ECF", "EXEMPLO"},
                            {"VERSAO_ECF", "01.00.02"},
                            {"DATA_SB", QDate(2016, 3, 14)},
                            {"HORA_SB", QTime(10, 0)}});
    // The natures of operation are the names of the classifications' CFOPs.
    db.Execute("update classificacao c set c.natop = (select n.cfnome from cfop n where n.cfcod = c.cfop)");
}

void Funcionarios(Estudio& estudio)
{
    estudio.operador.Menu("Cadastro de Funcionarios");
    estudio.operador.Tecla(Qt::Key_F6);
    estudio.Foto();
}

void Municipios(Estudio& estudio)
{
    estudio.operador.Menu("Configuração");
    // The code is emptied and left with Tab before part of a city name is typed. The second Tab
    // leaves the city field, and the picture shows what the window holds after that.
    estudio.operador.Preenche("COD_MUNICIPIO", "");
    estudio.operador.Tecla(Qt::Key_Tab);
    estudio.operador.Preenche("Cidade", "SAO");
    estudio.operador.Tecla(Qt::Key_Tab);
    estudio.Foto();
}

const Amostra cadastros{InsereCadastros};
const Cena funcionarios{"funcionarios", Funcionarios};
const Cena municipios{"municipios", Municipios};

} // namespace
} // namespace velvora::galeria
