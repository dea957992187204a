// Contacts (customers and suppliers in one table), their addresses, the states and cities, and the employees.
// Each Dados_ operation reopens its dataset and answers whether it has rows.
#pragma once

#include "data/client_dataset.h"

#include <optional>

namespace velvora {

struct Contexto;

// contato.TIPO_CONTATO
namespace TipoContato {
inline constexpr char Cliente[] = "C";
inline constexpr char Fornecedor[] = "F";
inline constexpr char Ambos[] = "A";
} // namespace TipoContato

// A state as the table `cod_uf_ibge` holds it.
struct DescricaoDaUf {
    QString codigo;
    QString Descricao;
    QDate Dt_Inicio;
};

std::optional<DescricaoDaUf> retorna_Descricao(const QString& uf);

class TDmClientes {
public:
    explicit TDmClientes(Contexto& ctx);

    bool Dados_Contato(int id);
    // The contacts of that kind and those of both kinds; all of them for an empty kind.
    bool Dados_Contato(const QString& tipoContato);
    // The number must be written as it is stored.
    bool Dados_ContatoCNPJ(const QString& cnpj);
    // Only ID and NOME, for lists: every contact in CdsContatoAux, those of a kind in CdsCliForAux.
    bool Dados_ContatoAux();
    bool Dados_CliFor(const QString& tipoContato);
    bool Dados_ContatoADC(int idContato);

    bool Dados_Endereco(const QString& cep);
    bool Dados_Endereco(const QString& cep, const QString& rua);
    bool Dados_TipoEnd();
    bool Dados_UF();
    // With `validarCidade`, the city of a seven-digit IBGE code; otherwise the cities of a state's abbreviation.
    bool Dados_CodCidade(const QString& codigoOuUf, bool validarCidade);

    bool Dados_Funcionario();
    bool Dados_Funcionario(int id);
    bool Dados_FuncionarioAux(int id);

    // Remembers a street under its postal code, once.
    void Grava_Endereco(const QString& cep, const QString& rua, const QString& bairro, const QString& cidade,
                        const QString& uf);
    // Creates the rows of the 27 states. For when Dados_UF finds none.
    void Gera_UF();

    ClientDataSet CdsContatos;
    ClientDataSet CdsContatoAux;
    ClientDataSet CdsCliForAux;
    ClientDataSet CdsContatosADC; // new rows belong to the current row of CdsContatos
    ClientDataSet CdsEndereco;
    ClientDataSet CdsTipoEnd;
    ClientDataSet CdsUF;
    ClientDataSet CdsCodCidade;
    ClientDataSet CdsFuncionarios;
    ClientDataSet CdsFuncionariosAux;
    ClientDataSet CdsClienteAux{
        FieldList{{"ID", FieldType::Text, 10}, {"DESCRICAO", FieldType::Text, 50}, {"CNPJCPF", FieldType::Text, 18}}};

private:
    void NovoContato();
    void AntesDeGravarContato();

    Contexto& ctx_;
};

} // namespace velvora
