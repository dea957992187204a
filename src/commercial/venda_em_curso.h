// What the front-of-store services share about the sale under way.
#pragma once

#include "data/client_dataset.h"

namespace velvora {

struct TClienteCupom {
    int ID = 0;
    QString Cliente, Endereco, Numero, Complemento, Bairro, Cidade, UF, Cep, CPF, Identidade, Placa, Odometro;
};

struct TDadosECF {
    QString Serial;
    double GT = 0;
    QDate Data;
    QTime Hora;
};

struct TAbastecimento {
    int ID = 0;
    QString Num_Bico;
    QDate Data;
    QTime Hora;
    double Encerrante = 0, Litros = 0, Preco_Unit = 0, Valor_Total = 0;
    int ID_Bico = 0, ID_Bomba = 0, ID_Tanque = 0;
    QString Automatico, NumeroDoc;
};

struct VendaEmCurso {
    TClienteCupom ClienteCupom;
    TDadosECF DadosECF;
    TAbastecimento Abastecimento;

    // Each nozzle's initial and final totalizer readings.
    ClientDataSet CdsEncerrantes{FieldList{{"TANQUE", FieldType::Integer},
                                           {"BOMBA", FieldType::Integer},
                                           {"BICO", FieldType::Text, 2},
                                           {"EI", FieldType::Float},
                                           {"EF", FieldType::Float},
                                           {"AUTO", FieldType::Text, 1}}};
    ClientDataSet CdsBicos{
        FieldList{{"TANQUE", FieldType::Integer}, {"BOMBA", FieldType::Integer}, {"BICO", FieldType::Text, 2}}};
};

} // namespace velvora
