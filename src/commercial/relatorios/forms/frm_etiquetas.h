// Gathers the addresses to print on mailing labels. The list lasts while the window is open.
#pragma once

#include "report/output.h"
#include "ui/frm_padrao.h"

namespace velvora {

class TDmViduDad;

class TFrmEtiquetas : public ui::TFrmPadrao {
public:
    TFrmEtiquetas(TDmViduDad& dados, report::Output& saida);

private:
    void IncluiEscolhido();
    void IncluiTodos();
    void Inclui(const Row& contato);
    void Exclui();
    void Imprime();

    TDmViduDad& dados_;
    report::Output& saida_;
    ClientDataSet CdsEtiquetas{FieldList{{"NOME", FieldType::Text, 50},
                                         {"ENDERECO", FieldType::Text, 50},
                                         {"CIDADE", FieldType::Text, 30},
                                         {"UF", FieldType::Text, 2},
                                         {"CEP", FieldType::Text, 10}}};
};

} // namespace velvora
