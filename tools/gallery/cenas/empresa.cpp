#include "gallery/galeria.h"

namespace velvora::galeria {
namespace {

void InsereCadastros(Connection& db)
{
    db.Insert("agenda", {{"DATA", QDate(2024, 3, 20)},
                         {"HORA", QTime(14, 30)},
                         {"COMPROMISSO", "Reunião com o contador"},
                         {"IDFUNC", 3},
                         {"CONCLUIDO", "N"}});
    db.Insert("contador", {{"CONTABILIDADE", "ESCRITÓRIO EXATO"}, {"CONTADOR", "PAULO TAVARES"}, {"UF", "SP"}});
    db.Insert("centrocusto", {{"DESCRICAO", "ADMINISTRAÇÃO"}, {"RESPONSAVEL", "MÁRCIA DE ASSUNÇÃO"}});
    db.Insert("planoconta", {{"CODIGO", "1"}, {"DESCRICAO", "RECEITAS"}, {"TIPO_CONTA", "M"}});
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
    estudio.operador.Preenche("COD_MUNICIPIO", "");
    estudio.operador.Tecla(Qt::Key_Tab);
    estudio.Foto();
}

const Amostra cadastros{InsereCadastros};
const Cena funcionarios{"funcionarios", Funcionarios};
const Cena municipios{"municipios", Municipios};

} // namespace
} // namespace velvora::galeria
