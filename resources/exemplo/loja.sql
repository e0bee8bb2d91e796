-- Banco de exemplo do Tessarine: uma pequena loja.
-- Chaves primárias (uma composta), chaves estrangeiras declaradas (pedidos de um
-- cliente, itens de um pedido e de um produto), chaves únicas (CPF e e-mail do
-- cliente) e uma coluna de cada família de tipos (inteiro, texto curto e longo,
-- decimal, data, data e hora, lógico), para que o banco inteiro possa ser preenchido
-- de uma vez, na ordem das chaves.

CREATE TABLE clientes (
    id              INTEGER      NOT NULL PRIMARY KEY,
    nome            VARCHAR(100) NOT NULL,
    cpf             VARCHAR(14)  UNIQUE,
    email           VARCHAR(120) UNIQUE,
    telefone        VARCHAR(20),
    data_nascimento DATE,
    cidade          VARCHAR(60),
    uf              CHAR(2),
    ativo           BOOLEAN      NOT NULL DEFAULT 1,
    cadastrado_em   DATETIME,
    observacoes     TEXT
);

CREATE TABLE produtos (
    id          INTEGER       NOT NULL PRIMARY KEY,
    nome        VARCHAR(120)  NOT NULL,
    categoria   VARCHAR(60),
    marca       VARCHAR(60),
    preco       DECIMAL(10,2) NOT NULL,
    estoque     INTEGER       NOT NULL DEFAULT 0,
    ativo       BOOLEAN       NOT NULL DEFAULT 1,
    descricao   TEXT,
    criado_em   TIMESTAMP
);

CREATE TABLE pedidos (
    id              INTEGER       NOT NULL PRIMARY KEY,
    cliente_id      INTEGER       NOT NULL REFERENCES clientes (id),
    data_pedido     DATETIME      NOT NULL,
    status          VARCHAR(30)   NOT NULL,
    forma_pagamento VARCHAR(30),
    valor_total     DECIMAL(12,2) NOT NULL DEFAULT 0,
    entregue        BOOLEAN       NOT NULL DEFAULT 0,
    data_entrega    DATE
);

CREATE TABLE itens_pedido (
    pedido_id      INTEGER       NOT NULL REFERENCES pedidos (id),
    produto_id     INTEGER       NOT NULL REFERENCES produtos (id),
    quantidade     INTEGER       NOT NULL DEFAULT 1,
    preco_unitario DECIMAL(10,2) NOT NULL,
    desconto       DECIMAL(5,2)  NOT NULL DEFAULT 0,
    PRIMARY KEY (pedido_id, produto_id)
);

INSERT INTO clientes (id, nome, cpf, email, telefone, data_nascimento, cidade, uf, ativo, cadastrado_em, observacoes) VALUES
    (1, 'Ana Beatriz Conceição', '529.982.247-25', 'ana.conceicao@exemplo.com.br', '(11) 98765-4321', '1988-03-14', 'São Paulo', 'SP', 1, '2024-01-10 09:15:00', 'Prefere entrega à tarde; portão lateral.'),
    (2, 'João Pedro D''Ávila', '111.444.777-35', 'joao.davila@exemplo.com.br', '(21) 99876-5432', '1975-11-02', 'Rio de Janeiro', 'RJ', 1, '2024-02-03 14:40:00', NULL),
    (3, 'Márcia Helena Guimarães', '390.533.447-05', 'marcia.guimaraes@exemplo.com.br', '(31) 3222-1100', '1992-07-28', 'Belo Horizonte', 'MG', 0, '2024-03-21 18:05:00', 'Cliente inativa desde junho.');

INSERT INTO produtos (id, nome, categoria, marca, preco, estoque, ativo, descricao, criado_em) VALUES
    (1, 'Cafeteira Elétrica Inox', 'Eletrodomésticos', 'Britânia', 249.90, 12, 1, 'Capacidade de 1,2 litro, jarra térmica.', '2024-01-05 08:00:00'),
    (2, 'Camiseta Algodão Orgânico', 'Vestuário', 'Hering', 59.90, 80, 1, NULL, '2024-01-05 08:00:00'),
    (3, 'Livro "Dom Casmurro"', 'Livros', 'Penguin', 34.50, 25, 1, 'Edição de bolso; Machado de Assis.', '2024-02-12 10:30:00'),
    (4, 'Fone de Ouvido Bluetooth', 'Eletrônicos', 'JBL', 199.00, 0, 0, 'Fora de linha.', '2024-02-20 16:45:00');

INSERT INTO pedidos (id, cliente_id, data_pedido, status, forma_pagamento, valor_total, entregue, data_entrega) VALUES
    (1, 1, '2024-04-02 10:12:00', 'Entregue', 'Pix', 309.80, 1, '2024-04-05'),
    (2, 2, '2024-04-15 19:30:00', 'Em separação', 'Cartão de crédito', 69.00, 0, NULL);

INSERT INTO itens_pedido (pedido_id, produto_id, quantidade, preco_unitario, desconto) VALUES
    (1, 1, 1, 249.90, 0),
    (1, 2, 1, 59.90, 0),
    (2, 3, 2, 34.50, 0);
